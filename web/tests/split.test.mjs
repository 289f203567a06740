// The program in two parts (web/split-wasm.mjs, platform/web/page/split.js): the first frame
// needs only the first; the second is fetched after it, is compiled at the start of a later
// visit from the offline copy, and is loaded at once where one of its functions is called before
// it arrived (or the game stops and says why, where it cannot be had).
//
//   node --test web/tests/      (after web/build.sh)
import assert from "node:assert/strict";
import { readdirSync } from "node:fs";
import { describe, test } from "node:test";

import {
  Fingers, dist, openGame, passFirstStart, phone, pref, servedGame, sleep, until,
} from "./browser.mjs";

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
    { level: 0, name: "its first screen's pictures kept from the visit before: in after the " +
      "first frame", before: false, kept: true },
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
      if (c.kept) {
        await openGame(page, game.url);
        await until(page, () => Module.vexlornPixels.stats.saved > 0);
      }
      await openGame(page, game.url);
      if (c.kept) assert.ok(await page.evaluate(() => Module.vexlornPixels.stats.found > 0));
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

  test("a worker compiles the start-up's functions, so the page's thread does not", async () => {
    // Whether the worker keeps ahead of the program is a race the figures measure; here the
    // program's data is held back until the worker has been through its list, so what is checked
    // is that the program then finds the functions compiled (the code is the module's, shared).
    const context = await phone(game.browser);
    const page = await context.newPage();
    const held = [];
    await page.route(/\/vexlorn\.[0-9a-f]{12}\.data$/, (route) => held.push(route));
    await page.goto("about:blank");
    await game.browser.startTracing(page, { categories: ["v8.wasm", "blink.user_timing"] });
    page.vxErrors = [];
    page.on("pageerror", (err) => page.vxErrors.push(`page error: ${err.message}`));
    await page.goto(game.url, { waitUntil: "commit" });
    await until(page, () => window.Module && Module.vexlornCompileAhead &&
      !["none", "compiling"].includes(Module.vexlornCompileAhead.state()));
    const list = await page.evaluate(() => ({ state: Module.vexlornCompileAhead.state(),
      count: Module.vexlornCompileAhead.reached() }));
    assert.equal(list.state, "done");
    assert.ok(list.count > 1000, `${list.count} functions listed`);
    assert.ok(held.length > 0, "the data was asked for");
    for (const route of held) await route.continue();
    await until(page, () => Module.vexlornPage.test.firstFrameMs() !== null);
    const events = JSON.parse((await game.browser.stopTracing()).toString()).traceEvents;
    // The page's thread (where the marks are) compiles a function lazily only where the worker
    // had not compiled it: a few, at most.
    const frame = events.find((e) => e.name === "vexlorn:first-frame");
    const lazy = events.filter((e) => e.name === "wasm.CompileLazy" && e.pid === frame.pid &&
      e.tid === frame.tid && e.ts < frame.ts);
    assert.ok(lazy.length < list.count / 10, `${lazy.length} of ${list.count} compiled lazily`);
    assert.deepEqual(page.vxErrors, []);
    await context.close();
  });

  test("a first visit's answers to the first-start questions, tapped at once, need no second part",
    async () => {
      const context = await phone(game.browser);
      const page = await context.newPage();
      // The second part's fetch after the first frame never gets an answer; a load at a first
      // use (a synchronous request) would.
      const held = [];
      let loadsNow = 0;
      await page.route(secondPart, (route) => {
        if (route.request().resourceType() === "fetch") return held.push(route);
        loadsNow++;
        return route.continue();
      });
      await openGame(page, game.url);
      await passFirstStart(page, await Fingers.of(page));
      await sleep(1000); // what the answers start (the questions leave, the level comes)
      assert.equal(await pref(page, "firstEntry"), 1);
      assert.equal(loadsNow, 0);
      assert.deepEqual(await state(page), { state: "fetching", how: null });
      assert.deepEqual(page.vxLog.filter((line) => early.test(line)), []);
      assert.deepEqual(page.vxErrors, []);
      for (const route of held) await route.abort().catch(() => {});
      await context.close();
    });

  for (const c of [
    { name: "to be had, it is loaded at once at the first call, and the game goes on",
      plays: true },
    { name: "not to be had, the game stops and says why", plays: false },
  ]) {
    test(`a second part needed before it came, ${c.name}`, async () => {
      // A player who left off at level 3, whose scripts are in the second part, on a visit
      // without the offline copy (no service worker): the start itself calls into the second
      // part before the page has fetched it.
      const context = await phone(game.browser, { serviceWorkers: "block" });
      const page = await context.newPage();
      await openGame(page, game.url);
      await page.evaluate((text) => Module.vexlornPage.test.writeStore(text),
        JSON.stringify({ version: 1, ints: { firstEntry: 1, Level: 3, Exit: 3 } }));
      let asked = 0;
      await page.route(secondPart, (route) => {
        asked++;
        return c.plays ? route.continue() : route.abort();
      });
      if (c.plays) {
        await openGame(page, game.url);
        assert.equal(await pref(page, "Level"), 3);
        const now = await state(page);
        assert.equal(now.state, "in");
        assert.match(now.how, /^loaded at the first use of function \d+$/);
        assert.equal(page.vxLog.filter((line) => early.test(line)).length, 1);
        assert.deepEqual(page.vxErrors, []);
      } else {
        await page.goto(game.url);
        await until(page, () => !document.getElementById("vx-error").hidden);
        assert.match(await page.evaluate(() => document.getElementById("vx-error").textContent),
          /^The game stopped: .*the game's program cannot be loaded/);
      }
      assert.ok(asked >= 1, `the second part was asked for ${asked} times`);
      await context.close();
    });
  }
});
