// The first screen's pictures kept between visits (platform/web/page/pixels.js): a repeat visit
// draws them from the kept pixels instead of rasterising them, and looks the same; a kept entry
// that is broken, or a cache or reader that does not answer, means rasterising.
//
//   node --test web/tests/      (after web/build.sh)
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { difference, openGame, phone, servedGame, until } from "./browser.mjs";

const game = servedGame();
const stats = (page) => page.evaluate(() => ({ ...Module.vexlornPixels.stats }));
// The first frame's pictures are written a little after it: waits until they are.
const saved = (page) => until(page, () => Module.vexlornPixels.stats.saved > 0, undefined, 15000);
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));
// The screen once its first moments (the question's card coming in) are over.
async function settled(page) {
  await sleep(4000);
  return page.screenshot();
}

describe("the first screen's pictures kept between visits", () => {
  test("a repeat visit draws them from the kept pixels and looks the same", async () => {
    const context = await phone(game.browser);
    const page = await context.newPage();
    await openGame(page, game.url);
    const first = await stats(page);
    assert.equal(first.read, "none");
    assert.equal(first.found, 0);
    assert.ok(first.rasterised > 0, JSON.stringify(first));
    const before = await settled(page);
    await saved(page);

    await openGame(page, game.url);
    const again = await stats(page);
    // Each kept picture handed straight from the page to the graphics card.
    assert.deepEqual({ read: again.read, found: again.found, uploaded: again.uploaded,
      rasterised: again.rasterised },
    { read: "read", found: first.rasterised, uploaded: first.rasterised, rasterised: 0 });
    // The same pixels (tolerance: none beyond a rounding of 8 in a channel).
    assert.equal(await difference(page, before, await settled(page)), 0);
    // Nothing new to keep: nothing is written again.
    assert.equal((await stats(page)).saved, 0);
    assert.deepEqual(page.vxErrors, []);
    await context.close();
  });

  test("once the questions are answered, the entry keeps only what the level's screen draws",
    async () => {
      const context = await phone(game.browser);
      const page = await context.newPage();
      await openGame(page, game.url);
      const asked = await stats(page);
      await saved(page);
      await page.evaluate(() => Module.vexlornPage.test.writeStore(
        JSON.stringify({ version: 1, ints: { firstEntry: 1 } })));
      await openGame(page, game.url);
      const answered = await stats(page);
      assert.equal(answered.rasterised, 0);
      assert.ok(answered.found > 0 && answered.found < asked.rasterised, JSON.stringify(answered));
      await saved(page);
      await openGame(page, game.url);
      const kept = await page.evaluate(() => Module.vexlornPixels.stats);
      assert.deepEqual({ found: kept.found, rasterised: kept.rasterised },
        { found: answered.found, rasterised: 0 });
      await context.close();
    });

  // The entry is read by a worker where there is one (pre.js), else by the page. A reader that
  // never answers holds the start up only briefly, and the pictures are rasterised.
  for (const [what, setUp] of [
    ["the page's cache never answers (no workers)", () => {
      window.Worker = undefined;
      caches.open = () => new Promise(() => {});
    }],
    ["the reading worker never answers", () => {
      window.Worker = class extends Worker {
        set onmessage(handler) {} // its answers never reach the page
      };
    }],
  ]) {
    test(`${what}: the start is held up only briefly; the pictures are rasterised`, async () => {
      const context = await phone(game.browser);
      await context.addInitScript(setUp);
      const page = await context.newPage();
      await openGame(page, game.url);
      const s = await stats(page);
      assert.equal(s.read, "late");
      assert.ok(s.rasterised > 0, JSON.stringify(s));
      assert.deepEqual(page.vxErrors, []);
      await context.close();
    });
  }

  test("a worker that cannot run: the page reads the kept pixels and the pictures pack itself",
    async () => {
      const context = await phone(game.browser);
      await context.addInitScript(() => {
        if (!localStorage.getItem("vx-test-no-worker")) return;
        window.Worker = class extends Worker {
          constructor(url, options) {
            super(URL.createObjectURL(new Blob(["throw new Error('no worker here')"])), options);
          }
        };
      });
      const page = await context.newPage();
      const warnings = [];
      page.on("console", (msg) => warnings.push(msg.text()));
      await openGame(page, game.url);
      const first = await stats(page);
      await saved(page);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.evaluate(() => localStorage.setItem("vx-test-no-worker", "1"));

      await openGame(page, game.url);
      const again = await stats(page);
      assert.deepEqual({ read: again.read, found: again.found, rasterised: again.rasterised },
        { read: "read", found: first.rasterised, rasterised: 0 });
      // The pictures pack, too, was read before the start.
      assert.deepEqual(await page.evaluate(() => ({
        controlled: navigator.serviceWorker.controller !== null,
        pack: Module.vexlornPage.test.pictures().pack,
        late: performance.getEntriesByName("vexlorn:pictures").length,
      })), { controlled: true, pack: "in", late: 0 });
      assert.ok(warnings.some((w) => w.includes("is read on the page")), warnings.join("\n"));
      assert.deepEqual(page.vxErrors, []);
      await context.close();
    });

  test("a broken entry is rasterised again and written anew", async () => {
    const context = await phone(game.browser);
    const page = await context.newPage();
    await openGame(page, game.url);
    await saved(page);
    for (const body of ["not pixels", new Uint8Array([4, 0, 0, 0, 65, 66, 67, 68, 9, 0, 0, 0])]) {
      await page.evaluate(async (bytes) => {
        const cache = await caches.open("vx-pixels");
        const [request] = await cache.keys();
        await cache.put(request, new Response(typeof bytes === "string" ? bytes
          : new Uint8Array(bytes)));
      }, typeof body === "string" ? body : [...body]);
      await openGame(page, game.url);
      const s = await stats(page);
      assert.equal(s.read, "broken");
      assert.equal(s.found, 0);
      assert.ok(s.rasterised > 0, JSON.stringify(s));
      await saved(page);
      await openGame(page, game.url);
      assert.equal((await stats(page)).rasterised, 0);
    }
    assert.deepEqual(page.vxErrors, []);
    await context.close();
  });
});
