// The program in two parts (web/split-wasm.mjs, platform/web/page/split.js): the first frame
// needs only the first; the second is fetched after it, is compiled at the start of a later
// visit from the offline copy, and is loaded at once where one of its functions is called before
// it arrived (or the game stops and says why, where it cannot be had).
//
//   node --test web/tests/      (after web/build.sh)
import assert from "node:assert/strict";
import { readdirSync } from "node:fs";
import { describe, test } from "node:test";

import { Fingers, dist, openGame, passFirstStart, phone, pref, servedGame, until } from "./browser.mjs";

const game = servedGame();
const secondPart = /\/vexlorn\.deferred\.[0-9a-f]{12}\.wasm$/;
const split = readdirSync(dist).some((name) => secondPart.test(`/${name}`));
const early = /called before that part arrived/;

function state(page) {
  return page.evaluate(() => ({ state: Module.vexlornSecondPart.state(),
    how: Module.vexlornSecondPart.how() }));
}

// The moments (ms after navigation) of the first frame, of the second part's arrival and of
// its request.
function moments(page) {
  return page.evaluate(() => {
    const mark = (name) => performance.getEntriesByName(`vexlorn:${name}`)[0]?.startTime;
    const request = performance.getEntriesByType("resource")
      .find((r) => /\/vexlorn\.deferred\.[0-9a-f]{12}\.wasm$/.test(new URL(r.name).pathname));
    return { firstFrame: mark("first-frame"), secondPart: mark("second-part"),
      requested: request?.startTime };
  });
}

describe("the program in two parts", { skip: split ? false : "the program was built whole" }, () => {
  test("the first frame needs only the first part; the second is fetched after it", async () => {
    const context = await phone(game.browser);
    const page = await context.newPage();
    await openGame(page, game.url);
    await until(page, () => Module.vexlornSecondPart.state() === "in");
    assert.deepEqual(await state(page), { state: "in", how: "fetched after the first frame" });
    const at = await moments(page);
    assert.ok(at.requested >= at.firstFrame && at.secondPart > at.firstFrame, JSON.stringify(at));
    // The first-start questions run functions of the second part.
    await passFirstStart(page, await Fingers.of(page));
    assert.equal(await pref(page, "firstEntry"), 1);
    assert.deepEqual(page.vxErrors, []);
    assert.deepEqual(page.vxLog.filter((line) => early.test(line)), []);
    await context.close();
  });

  // A later visit compiles the second part at the start, from the offline copy, and instantiates
  // it when the start needs it, else once the first frame is shown.
  for (const c of [
    { level: 3, name: "whose scripts are not among the first frame's: in before the first frame",
      before: true },
    { level: 0, name: "which the first frame's part draws alone: in after the first frame",
      before: false },
  ]) {
    test(`a later visit at level ${c.level}, ${c.name}`, async () => {
      const context = await phone(game.browser);
      const page = await context.newPage();
      await openGame(page, game.url);
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
          await new Promise((ok) => navigator.serviceWorker.addEventListener("controllerchange",
            ok, { once: true }));
        }
      });
      await page.evaluate((text) => Module.vexlornPage.test.writeStore(text),
        JSON.stringify({ version: 1, ints: { firstEntry: 1, Level: c.level, Exit: c.level } }));
      await openGame(page, game.url);
      await until(page, () => Module.vexlornSecondPart.state() === "in");
      assert.equal((await state(page)).how, "compiled from the offline copy at the start");
      const at = await moments(page);
      assert.equal(at.secondPart < at.firstFrame, c.before, JSON.stringify(at));
      assert.equal(await pref(page, "Level"), c.level);
      assert.deepEqual(page.vxLog.filter((line) => early.test(line)), []);
      assert.deepEqual(page.vxErrors, []);
      await context.close();
    });
  }

  for (const c of [
    { name: "held back, it is loaded at once at the first call, and the game goes on",
      hold: true, plays: true },
    { name: "not to be had, the game stops and says why", hold: false, plays: false },
  ]) {
    test(`a second part ${c.name}`, async () => {
      // Where the first-start question's "yes" is, asked of a page that has both parts (the
      // page's hooks run functions of the second part too).
      const yesButton = "Canvas/FirstStart/AgeGate/Card/YesButton";
      let context = await phone(game.browser);
      let page = await context.newPage();
      await openGame(page, game.url);
      const yes = await page.evaluate((p) => Module.vexlornPage.test.point(p), yesButton);
      await context.close();

      context = await phone(game.browser);
      page = await context.newPage();
      let asked = 0;
      const held = [];
      await page.route(secondPart, (route) => {
        asked++;
        // Held: the fetch after the first frame never gets an answer; the load at the first
        // call does. Not to be had: every request fails.
        if (!c.hold) return route.abort();
        if (asked === 1) held.push(route);
        else return route.continue();
      });
      await openGame(page, game.url);
      const fingers = await Fingers.of(page);
      if (c.plays) {
        await passFirstStart(page, fingers);
        assert.equal(await pref(page, "firstEntry"), 1);
        const now = await state(page);
        assert.equal(now.state, "in");
        assert.match(now.how, /^loaded at the first use of function \d+$/);
        assert.equal(page.vxLog.filter((line) => early.test(line)).length, 1);
        assert.deepEqual(page.vxErrors, []);
      } else {
        await until(page, () => Module.vexlornSecondPart.state() === "failed");
        await fingers.tap(yes.x, yes.y);
        await until(page, () => !document.getElementById("vx-error").hidden);
        assert.match(await page.evaluate(() => document.getElementById("vx-error").textContent),
          /^The game stopped: .*the game's program cannot be loaded/);
      }
      assert.ok(asked >= 2, `the second part was asked for ${asked} times`);
      for (const route of held) await route.abort().catch(() => {});
      await context.close();
    });
  }
});
