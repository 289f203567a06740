// What the first frame does not need comes after it: the pictures the first screens do not draw
// and the sounds, in two packs. The first frame is drawn without them; then the pictures arrive
// and are drawn as they would have been from the start, the sounds arrive, the sound output
// opens and the music plays. A pack that cannot be had leaves the game playing.
//
//   node --test web/tests/      (after web/build.sh)
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";

import {
  difference, Fingers, frames, openGame, openWithStore, passFirstStart, phone, point, servedGame,
  shots, sleep, until,
} from "./browser.mjs";

const game = servedGame();
const pack = (kind) => new RegExp(`/vexlorn-${kind}\\.[0-9a-f]{12}\\.data$`);
const sounds = (page) => page.evaluate(() => Module.vexlornPage.test.sounds());
const pictures = (page) => page.evaluate(() => Module.vexlornPage.test.pictures());

// Holds the page's requests for the pack until release() is called.
async function holdBack(page, kind) {
  let release;
  const held = new Promise((resolve) => {
    release = resolve;
  });
  await page.route(pack(kind), async (route) => {
    await held;
    await route.continue();
  });
  return release;
}

// A screenshot (of `clip`, else the page) a few frames on, kept in the shots folder as NAME.png.
async function shoot(page, name, clip) {
  await frames(page, 3);
  const shot = await page.screenshot(clip ? { clip } : {});
  writeFileSync(join(shots, `${name}.png`), shot);
  return shot;
}

// A repeat visit with the progress `store`: the worker's copy is used, so the pictures pack is
// read before the program starts.
async function repeatVisit(store) {
  const context = await phone(game.browser);
  const page = await context.newPage();
  await openWithStore(page, game.url, store);
  // Once the worker is active, the next load is a repeat visit.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await openGame(page, game.url);
  return { context, page };
}

// A visit with the progress `store` and no offline copy (service workers blocked: every visit a
// first one), the pictures pack held back until release().
async function picturesHeldBack(store) {
  const context = await phone(game.browser, { serviceWorkers: "block" });
  const page = await context.newPage();
  await openWithStore(page, game.url, store);
  await until(page, () => Module.vexlornPage.test.pictures().pack === "in");
  const release = await holdBack(page, "pictures");
  await openGame(page, game.url);
  return { context, page, release };
}

describe("what the first frame does not need comes after it", () => {
  test("the first frame is drawn while the packs are held back; then they come and play",
    async () => {
      const context = await phone(game.browser);
      const page = await context.newPage();
      const releasePictures = await holdBack(page, "pictures");
      const releaseSounds = await holdBack(page, "sounds");
      await openGame(page, game.url);
      assert.equal((await point(page, "Levels/0")).live, true);
      // Silent until the sounds are in: the output is not open and the music waits. (The
      // pictures are asked for once the program's second part is in, where it was split.)
      await until(page, () => Module.vexlornPage.test.pictures().pack === "loading");
      assert.deepEqual(await pictures(page), { pack: "loading", error: null });
      assert.deepEqual(await sounds(page),
        { loop: false, output: "later", pack: "waiting", error: null });

      releasePictures();
      releaseSounds();
      await until(page, () => Module.vexlornPage.test.sounds().output !== "later");
      assert.deepEqual(await pictures(page), { pack: "in", error: null });
      assert.deepEqual(await sounds(page), { loop: true, output: "mixer", pack: "in", error: null });
      assert.equal(await page.evaluate(() => Boolean(Module.SDL2?.audioContext)), true);
      // Both were asked for only after the first frame, the pictures first.
      const times = await page.evaluate(() => {
        const mark = (name) => performance.getEntriesByName(`vexlorn:${name}`)[0].startTime;
        const asked = (kind) => performance.getEntriesByType("resource")
          .filter((r) => r.name.includes(`/vexlorn-${kind}.`)).map((r) => r.startTime);
        return { frame: mark("first-frame"), pictures: mark("pictures"), sounds: mark("sounds"),
          askedPictures: asked("pictures"), askedSounds: asked("sounds") };
      });
      const text = JSON.stringify(times);
      assert.equal(times.askedPictures.length, 1, text);
      assert.equal(times.askedSounds.length, 1, text);
      assert.ok(times.askedPictures[0] >= times.frame, text);
      assert.ok(times.frame < times.pictures && times.pictures <= times.sounds, text);
      await context.close();
    });

  // The first visit's first screens (the first-start questions over level 0, then level 0) draw
  // every picture from the program's data: with the later pictures held back they look as they
  // do once those are in. (The bottom strip, where the banner stand-in comes and goes, is left
  // out.)
  test("a first visit's first screens lack no picture before the later ones are in", async () => {
    const seen = {};
    for (const held of [true, false]) {
      const context = await phone(game.browser, { serviceWorkers: "block" });
      const page = await context.newPage();
      const release = held ? await holdBack(page, "pictures") : () => {};
      await openGame(page, game.url);
      if (!held) await until(page, () => Module.vexlornPage.test.pictures().pack === "in");
      const { width, height } = page.viewportSize();
      const clip = { x: 0, y: 0, width, height: height - 60 };
      const name = held ? "held" : "in";
      const question = await shoot(page, `first-question-${name}`, clip);
      await passFirstStart(page, await Fingers.of(page));
      await sleep(1500);
      const level = await shoot(page, `first-level-${name}`, clip);
      if (held) assert.notEqual((await pictures(page)).pack, "in");
      seen[name] = { question, level };
      if (!held) {
        for (const screen of ["question", "level"]) {
          const left = await difference(page, seen.held[screen], seen.in[screen]);
          assert.ok(left < 0.002, `the ${screen} screen lacks something without the later ` +
            `pictures (${left} of the pixels differ)`);
        }
      }
      release();
      await context.close();
    }
  });

  // A pack that cannot be had (or a damaged one) leaves the game playing: silent, or with the
  // missing pictures' stand-ins, each said in the console.
  for (const [what, answer] of [
    ["missing", (route) => route.fulfill({ status: 404, body: "" })],
    ["cut short", (route) => route.fulfill({ status: 200, body: Buffer.from([200, 0, 0, 0, 91]) })],
  ]) {
    test(`${what} packs: the game plays on`, async () => {
      const context = await phone(game.browser);
      const page = await context.newPage();
      const warnings = [];
      page.on("console", (msg) => warnings.push(msg.text()));
      await page.route(pack("(pictures|sounds)"), answer);
      await openGame(page, game.url);
      await until(page, () => Module.vexlornPage.test.sounds().pack === "failed");
      assert.equal((await pictures(page)).pack, "failed");
      const state = await sounds(page);
      assert.equal(state.output, "later");
      assert.equal(state.loop, false);
      for (const kind of ["pictures", "sounds"]) {
        assert.ok(warnings.some((w) => w.includes(`vexlorn-${kind}.data cannot be had`)),
          warnings.join("\n"));
      }
      assert.equal((await point(page, "Levels/0")).live, true);
      await context.close();
    });
  }
  // A returning player on a level whose pictures are in the later pack. On a repeat visit the
  // pictures pack is read before the program starts, so the level's first frame has them; with
  // no offline copy (service workers blocked: every visit a first one) the level's first frame
  // lacks them, and once they are in it looks as it did with them from the start.
  test("a level whose pictures come late draws them as it would have from the start", async () => {
    const store = { version: 1, ints: { firstEntry: 1, Level: 4, Exit: 4 } };

    const repeat = await repeatVisit(store);
    const whole = repeat.page;
    assert.equal(await whole.evaluate(() => navigator.serviceWorker.controller !== null), true);
    assert.equal((await point(whole, "Levels/4")).live, true);
    // Read before the start: the first frame already had them.
    assert.deepEqual(await pictures(whole), { pack: "in", error: null });
    assert.equal(await whole.evaluate(() =>
      performance.getEntriesByName("vexlorn:pictures").length), 0);
    const fromStart = await shoot(whole, "late-pictures-from-start");
    await repeat.context.close();

    const { context, page: late, release } = await picturesHeldBack(store);
    assert.equal((await point(late, "Levels/4")).live, true);
    const without = await shoot(late, "late-pictures-before");
    release();
    await until(late, () => Module.vexlornPage.test.pictures().pack === "in");
    const arrived = await shoot(late, "late-pictures-arrived");

    const missing = await difference(late, without, fromStart);
    assert.ok(missing > 0.01, `the level drew the same without its later pictures (${missing})`);
    const left = await difference(late, arrived, fromStart);
    assert.ok(left < 0.002, `arrived late, the level looks different (${left} of the pixels)`);
    await context.close();
  });

  // The fallback font and the main font's letters beyond the game's texts come with the
  // pictures: such a letter, typed before they are in, is drawn with the main font's first file
  // (as nothing), and once they are in the field looks as it does on a visit that had them from
  // the start.
  for (const [typed, font, name] of [
    ["\u0191", "the fallback font", "late-font"],  // Latin capital F with hook: not in Comfortaa
    ["\u0151", "the main font's later file", "late-main-font"],  // ő: in no text of the game
  ]) test(`a typed letter only ${font} has is drawn with it once it is in`, async (t) => {
    const store = { version: 1, ints: { firstEntry: 1, Level: 12, Exit: 12 } };
    const typeIn = async (page) => {
      const [field] = await page.evaluate(() =>
        Module.vexlornPage.test.withComponent("InputField"));
      if (!field?.path.startsWith("Levels/12/")) return null;
      const fingers = await Fingers.of(page);
      await fingers.tap(field.x, field.y);
      await until(page, () => document.activeElement?.id === "vx-keyboard");
      await page.keyboard.insertText(typed);
      await until(page, ([p, want]) => Module.vexlornPage.test.point(p).text === want,
        [field.path, typed]);
      return { x: field.x - 150, y: field.y - 40, width: 300, height: 80 };
    };

    const repeat = await repeatVisit(store);
    const clip = await typeIn(repeat.page);
    if (!clip) {
      await repeat.context.close();
      return t.skip("level 12 has no text field");
    }
    const fromStart = await shoot(repeat.page, `${name}-from-start`, clip);
    await repeat.context.close();

    const { context, page: late, release } = await picturesHeldBack(store);
    const lateClip = await typeIn(late);
    const without = await shoot(late, `${name}-before`, lateClip);
    release();
    await until(late, () => Module.vexlornPage.test.pictures().pack === "in");
    const arrived = await shoot(late, `${name}-arrived`, lateClip);

    const missing = await difference(late, without, fromStart);
    assert.ok(missing > 0.001, `the letter drew the same without ${font} (${missing})`);
    const left = await difference(late, arrived, fromStart);
    assert.ok(left < 0.002, `with the font in, the field looks different (${left} of the pixels)`);
    await context.close();
  });
});
