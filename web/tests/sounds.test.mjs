// The sounds come in a pack of their own after the first frame: the first frame is drawn without
// them, then they arrive, the sound output opens and the music plays.
//
//   node --test web/tests/      (after web/build.sh)
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { openGame, phone, point, servedGame, until } from "./browser.mjs";

const game = servedGame();

const soundsPack = /\/vexlorn-sounds\.[0-9a-f]{12}\.data$/;
const sounds = (page) => page.evaluate(() => Module.vexlornPage.test.sounds());

describe("the sounds after the first frame", () => {
  test("the first frame is drawn while the sounds are held back; then they come and play",
    async () => {
      const context = await phone(game.browser);
      const page = await context.newPage();
      let release;
      const held = new Promise((resolve) => {
        release = resolve;
      });
      await page.route(soundsPack, async (route) => {
        await held;
        await route.continue();
      });
      await openGame(page, game.url);
      assert.equal((await point(page, "Levels/0")).live, true);
      // Silent until the pack is in: the output is not open and the music waits.
      assert.deepEqual(await sounds(page),
        { loop: false, output: "later", pack: "loading", error: null });

      release();
      await until(page, () => Module.vexlornPage.test.sounds().output !== "later");
      assert.deepEqual(await sounds(page), { loop: true, output: "mixer", pack: "in", error: null });
      assert.equal(await page.evaluate(() => Boolean(Module.SDL2?.audioContext)), true);
      // The pack was asked for only after the first frame.
      const times = await page.evaluate(() => ({
        frame: performance.getEntriesByName("vexlorn:first-frame")[0].startTime,
        sounds: performance.getEntriesByName("vexlorn:sounds")[0].startTime,
        asked: performance.getEntriesByType("resource")
          .filter((r) => /vexlorn-sounds\./.test(r.name)).map((r) => r.startTime),
      }));
      assert.equal(times.asked.length, 1);
      assert.ok(times.asked[0] >= times.frame, JSON.stringify(times));
      assert.ok(times.sounds > times.frame, JSON.stringify(times));
      await context.close();
    });

  // A pack that cannot be had (or a damaged one) leaves the game playing, silently.
  for (const [what, answer] of [
    ["missing", (route) => route.fulfill({ status: 404, body: "" })],
    ["cut short", (route) => route.fulfill({ status: 200, body: Buffer.from([200, 0, 0, 0, 91]) })],
  ]) {
    test(`a ${what} sounds pack: the game plays on without sound`, async () => {
      const context = await phone(game.browser);
      const page = await context.newPage();
      const warnings = [];
      page.on("console", (msg) => warnings.push(msg.text()));
      await page.route(soundsPack, answer);
      await openGame(page, game.url);
      await until(page, () => Module.vexlornPage.test.sounds().pack === "failed");
      const state = await sounds(page);
      assert.equal(state.output, "later");
      assert.equal(state.loop, false);
      assert.ok(warnings.some((w) => w.includes("the sounds cannot be had")), warnings.join("\n"));
      assert.equal((await point(page, "Levels/0")).live, true);
      await context.close();
    });
  }
});
