// The daily bonus and the shop in a phone's browser: day 1 claimed with a tap, and a hint pack
// bought through the page's confirmation panel, each crediting hints on screen at once.
//
//   node --test web/tests/      (after web/build.sh)
import assert from "node:assert/strict";
import { join } from "node:path";
import { describe, test } from "node:test";

import {
  Fingers, openGame, passFirstStart, phone, point, pref, servedGame, shots, sleep, until,
} from "./browser.mjs";

const game = servedGame();

// Taps an object once it is live (a panel may still be opening).
async function tapWhenLive(page, fingers, path) {
  await until(page, (p) => Module.vexlornPage.test.point(p).live === true, path, 5000);
  const p = await point(page, path);
  await fingers.tap(p.x, p.y);
}

async function textOf(page, path) {
  return (await point(page, path)).text;
}

describe("rewards in a phone's browser", () => {
  test("day 1 of the daily bonus is claimed with a tap", async () => {
    const context = await phone(game.browser);
    const page = await context.newPage();
    await openGame(page, game.url);
    const fingers = await Fingers.of(page);
    await passFirstStart(page, fingers);
    await tapWhenLive(page, fingers, "Canvas/GameView/AllLevels/TopBar/DailyButton");
    await until(page, () => Module.vexlornPage.test.point("Canvas/Daily/Day1/ClaimButton").live);
    await tapWhenLive(page, fingers, "Canvas/Daily/Day1");
    await until(page, () => Module.vexlornPage.test.pref("Podarok1") === 1, undefined, 5000);
    assert.equal(await pref(page, "Help"), 4);
    assert.equal(await textOf(page, "Canvas/GameView/AllLevels/TopBar/Tips/Count"), "4");
    assert.equal((await point(page, "Canvas/Daily/Day1/ClaimButton")).live, false);
    await sleep(200);
    await page.screenshot({ path: join(shots, "daily-claimed.png") });
    await context.close();
  });

  test("a hint pack is bought through the confirmation panel, and a cancel buys nothing", async () => {
    const context = await phone(game.browser);
    const page = await context.newPage();
    await openGame(page, game.url);
    const fingers = await Fingers.of(page);
    await passFirstStart(page, fingers);
    await tapWhenLive(page, fingers, "Canvas/GameView/AllLevels/BottomBar/MenuButton");
    await tapWhenLive(page, fingers, "Canvas/Menu/Buttons/ShopButton");
    await tapWhenLive(page, fingers, "Canvas/Shop/Pack20/BuyButton");
    await until(page, () => Module.vexlornPage.test.point("Canvas/PurchaseConfirm").live);
    assert.equal(await textOf(page, "Canvas/PurchaseConfirm/Card/Question"),
      "Buy 20 hints for 2.99 $?");
    await page.screenshot({ path: join(shots, "purchase-confirm.png") });
    await tapWhenLive(page, fingers, "Canvas/PurchaseConfirm/Card/BuyButton");
    await until(page, () => Module.vexlornPage.test.pref("Help") === 23, undefined, 5000);
    assert.equal((await point(page, "Canvas/PurchaseConfirm")).live, false);

    await tapWhenLive(page, fingers, "Canvas/Shop/Pack5/BuyButton");
    await tapWhenLive(page, fingers, "Canvas/PurchaseConfirm/Card/CancelButton");
    await until(page, () => !Module.vexlornPage.test.point("Canvas/PurchaseConfirm").live);
    assert.equal(await pref(page, "Help"), 23);
    // Credited and saved: a reload of the page keeps the hints.
    await page.evaluate(() => Module.vexlornPage.test.storeSynced());
    await openGame(page, game.url);
    assert.equal(await pref(page, "Help"), 23);
    await context.close();
  });
});
