// Two tabs of one browser share one store: the first tab owns it while it is open; a second tab
// says so and does not start the game (its saves would overwrite the first tab's progress), and
// starts by itself once the first tab is closed, with the progress the first one saved.
//
//   node --test web/tests/      (after web/build.sh)
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { openGame, phone, pref, servedGame, until } from "./browser.mjs";

const game = servedGame();

describe("the game in two tabs", () => {
  test("a second tab waits for the first one to close, then plays on its progress", async () => {
    const context = await phone(game.browser);
    const first = await context.newPage();
    await openGame(first, game.url);
    await first.evaluate(() => Module.vexlornPage.test.writeStore(
      JSON.stringify({ version: 1, ints: { Level: 7, Exit: 7, firstEntry: 1 } })));

    const second = await context.newPage();
    await second.goto(game.url);
    await until(second, () => Module.vexlornPage?.test.otherTab === true, undefined, 15000);
    const message = await second.evaluate(() => {
      const box = document.getElementById("vx-tab");
      return { shown: !box.hidden, text: box.textContent };
    });
    assert.equal(message.shown, true);
    assert.match(message.text, /another tab/);
    assert.equal(await second.evaluate(() => Module.vexlornPage.test.firstFrameMs()), null);

    // Progress the first tab makes while the second one waits is what the second one starts with.
    await first.evaluate(() => Module.vexlornPage.test.writeStore(
      JSON.stringify({ version: 1, ints: { Level: 9, Exit: 9, firstEntry: 1 } })));
    await first.close();
    await until(second, () => Module.vexlornPage.test.firstFrameMs() !== null, undefined, 30000);
    assert.equal(await second.evaluate(() => document.getElementById("vx-tab").hidden), true);
    assert.equal(await pref(second, "Level"), 9);
    await context.close();
  });
});
