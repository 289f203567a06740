// The levels' winning scenarios (tests/scenarios/levels/*_win.scn) replayed in the browser build as
// a phone plays them (web/tests/scenario.mjs): each must end with the store's Level and Exit the
// scenario expects. The headless runner checks everything else the scenarios say.
//
//   node --test --test-concurrency=1 web/tests/levels.test.mjs                  one level per kind of input
//   VX_ALL_LEVELS=1 node --test --test-concurrency=1 web/tests/levels.test.mjs  every level
//   VX_LEVELS=21,27 ...                                                          the levels named
//   VX_LEVEL_SHOTS=1 ...   also the scenarios' screenshots, into build/web/shots/levels
//
// A level's last screen goes to build/web/shots/levels/NN_won.png either way.
import assert from "node:assert/strict";
import { mkdirSync, readdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, describe, test } from "node:test";

import { dist, launch, serve, shots } from "./browser.mjs";
import { BrowserReplay, duration, splitWords } from "./scenario.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const scenarios = resolve(here, "..", "..", "tests", "scenarios", "levels");
const levelShots = join(shots, "levels");

// One level for each way of playing, replayed by default.
const byKind = {
  tap: "00",
  hold: "26",
  drag: "21",
  pinch: "27",
  tilt: "57",
  "two fingers": "23",
  typing: "12",
  waiting: "49",
};

const all = readdirSync(scenarios).filter((f) => f.endsWith("_win.scn")).sort();
const named = process.env.VX_LEVELS?.split(",").map((n) => n.trim().padStart(2, "0"));
const chosen = process.env.VX_ALL_LEVELS === "1" ? all
  : all.filter((f) => (named ?? Object.values(byKind)).includes(f.slice(0, 2)));
const kindOf = (file) => Object.keys(byKind).find((k) => byKind[k] === file.slice(0, 2));

let server, browser, url;

before(async () => {
  server = await serve(dist);
  url = `http://127.0.0.1:${server.address().port}/`;
  browser = await launch();
  mkdirSync(levelShots, { recursive: true });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// The replay reads the lines as the headless runner does.
test("scenario lines split into words and durations as the runner reads them", () => {
  const words = (line) => splitWords(line).map((w) => (w.quoted ? `"${w.text}"` : w.text));
  for (const [line, want] of [
    ['type Levels/30/Canvas/Answer "Четыре" replace', ["type", "Levels/30/Canvas/Answer", '"Четыре"', "replace"]],
    ['prefs set Name "a \\"b\\" # c"  # a comment', ["prefs", "set", "Name", '"a "b" # c"']],
    ['click @Hints.Show("a b")', ["click", '@Hints.Show("a b")']],
    ["   # only a comment", []],
  ]) assert.deepEqual(words(line), want, line);
  for (const [text, seconds] of [["1.5", 1.5], ["500ms", 0.5], ["1m30s", 90], [".25", 0.25]]) {
    assert.equal(duration(text), seconds, text);
  }
  assert.throws(() => duration("3 s"));
  assert.throws(() => splitWords('type X "open'));
});

describe("the levels won in a phone's browser", () => {
  for (const file of chosen) {
    const kind = kindOf(file);
    test(`${file.replace(/_win\.scn$/, "")}${kind ? ` (${kind})` : ""}`, async (t) => {
      const replay = new BrowserReplay(browser, url,
        { shotsDir: process.env.VX_LEVEL_SHOTS === "1" ? levelShots : null });
      try {
        await replay.play(join(scenarios, file));
        if (replay.page) {
          await replay.page.screenshot({ path: join(levelShots, `${file.slice(0, 2)}_won.png`) });
        }
      } finally {
        await replay.close();
      }
      t.diagnostic(`${replay.checked} store checks, ${replay.skipped} other checks left to the headless run`);
      assert.ok(replay.checked > 0, `${file} checks nothing in the store`);
      assert.deepEqual(replay.failures, []);
      assert.deepEqual(replay.errors, []);
    });
  }
});
