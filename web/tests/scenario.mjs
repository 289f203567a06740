// A scenario file (docs/scenarios.md) played in the browser build as a phone plays it: the store
// written before the page loads, touches through Chromium's debugging protocol at the targets'
// screen points (read by the page's own copy of the scenario runner's target reader), the tilt
// through the page's devicemotion path, typing into the on-screen keyboard's hidden input, and
// real time for waits. Only `expect pref` is checked here; the other checks are the headless
// runner's (they read state the page does not show).
import { mkdirSync, readFileSync } from "node:fs";
import { basename, join } from "node:path";

import {
  Fingers, frames, gameClock, holdTilt, openWithStore, phone, sleep, until,
} from "./browser.mjs";

// The headless phone's screen width in pixels: pinch distances are written in its pixels.
const SCENARIO_SCREEN_WIDTH = 1080;
const FRAME = 1 / 60;

// One line's words, as the runner splits them: strings in double quotes (with \" and \\), `#`
// outside quotes starts a comment; a quote inside a word (@Hints.Show("a b")) stays in the word.
export function splitWords(line) {
  const words = [];
  let i = 0;
  const n = line.length;
  const space = (c) => c === " " || c === "\t" || c === "\r" || c === "\n";
  while (i < n) {
    while (i < n && space(line[i])) i++;
    if (i >= n || line[i] === "#") break;
    let text = "";
    let quoted = false;
    if (line[i] === '"') {
      quoted = true;
      i++;
      let closed = false;
      while (i < n) {
        const c = line[i++];
        if (c === '"') {
          closed = true;
          break;
        }
        if (c === "\\") {
          const e = line[i++];
          if (e !== '"' && e !== "\\") throw new Error(`unknown escape \\${e} in a string`);
          text += e;
        } else {
          text += c;
        }
      }
      if (!closed) throw new Error("a string is not closed");
    } else {
      while (i < n && !space(line[i])) {
        const c = line[i++];
        text += c;
        if (c !== '"') continue;
        while (i < n) {
          const d = line[i++];
          text += d;
          if (d === "\\" && i < n) text += line[i++];
          else if (d === '"') break;
        }
      }
    }
    words.push({ text, quoted });
  }
  return words;
}

// "1.5", "500ms", "1m30s" in seconds.
export function duration(text) {
  if (/^\d+(\.\d+)?$|^\d*\.\d+$/.test(text)) return Number(text);
  const scale = { ms: 0.001, s: 1, m: 60, h: 3600, d: 86400 };
  let total = 0;
  const rest = text.replace(/(\d+(?:\.\d+)?)(ms|s|m|h|d)/g, (_, v, unit) => {
    total += Number(v) * scale[unit];
    return "";
  });
  if (rest !== "" || text === "") throw new Error(`not a duration: ${text}`);
  return total;
}

export function parseScenario(file) {
  return readFileSync(file, "utf8").split("\n")
    .map((line, i) => ({ line: i + 1, words: splitWords(line) }))
    .filter((c) => c.words.length > 0);
}

// The pointer's touch id and the fingers' (touch N is id 10 + N): distinct, as a phone gives them.
const POINTER = 1;
const fingerId = (n) => 10 + n;

export class BrowserReplay {
  // `shotsDir`: where `screenshot` lines write (none taken when not given: a screenshot stalls
  // the page for a moment, which timed levels notice).
  constructor(browser, url, { shotsDir = null } = {}) {
    this.browser = browser;
    this.url = url;
    this.shotsDir = shotsDir;
    this.store = { version: 1, ints: { firstEntry: 1 }, strings: {} };
    this.language = "en";
    this.context = null;
    this.page = null;
    this.fingers = null;
    this.down = new Map(); // touch id -> {x, y}
    this.pending = [];
    this.pointerHeld = false;
    this.tilt = null;
    this.at = 0;
    this.failures = [];
    this.skipped = 0;
    this.checked = 0;
    this.errors = [];
  }

  fail(line, message) {
    this.failures.push(`${line}: ${message}`);
  }

  async close() {
    await this.sent().catch(() => {});
    if (this.page) this.collectErrors();
    await this.context?.close();
    this.context = this.page = null;
  }

  collectErrors() {
    const program = this.page.vxLog.filter((l) => /\berror\b/i.test(l));
    this.errors.push(...this.page.vxErrors, ...program);
  }

  async play(file) {
    for (const { line, words } of parseScenario(file)) {
      try {
        await this.step(line, words);
      } catch (err) {
        this.fail(line, `${words.map((w) => w.text).join(" ")}: ${err.message.split("\n")[0]}`);
        if (!this.page || this.page.isClosed()) break;
      }
    }
    return this;
  }

  // The store as the game last flushed it, while a game runs (a `start` kills the process: what
  // it did not flush is lost, as on the headless phone).
  async storeFromPage() {
    if (!this.page) return;
    const text = await this.page.evaluate(() => Module.vexlornPage.test.readStore());
    if (text === null) return;
    const doc = JSON.parse(text);
    this.store = { version: 1, ints: doc.ints ?? {}, strings: doc.strings ?? {} };
  }

  needGame() {
    if (!this.page) throw new Error("no game is running (start first)");
  }

  async target(text) {
    this.needGame();
    const t = await this.page.evaluate((s) => Module.vexlornPage.test.target(s), text);
    if (t.error) throw new Error(t.error);
    return t;
  }

  // Touches: every event carries all the points down after it. The debugging protocol answers a
  // move only after a frame or more, so moves are sent without waiting for the answer (they
  // arrive in order, as a phone's screen reports them); a press or a lift waits for them first.
  points() {
    return [...this.down].map(([id, p]) => ({ id, x: p.x, y: p.y }));
  }
  async sent() {
    const pending = this.pending;
    this.pending = [];
    await Promise.all(pending);
  }
  async touchDown(id, p) {
    this.down.set(id, p);
    await this.sent();
    await this.fingers.down(this.points());
  }
  touchMove(id, p) {
    this.down.set(id, p);
    this.pending.push(this.fingers.move(this.points()));
  }
  async touchUp(id) {
    this.down.delete(id);
    await this.sent();
    await this.fingers.send("touchEnd", this.points());
  }
  async touchCancel(id) {
    this.down.delete(id);
    await this.sent();
    await this.fingers.send("touchCancel", this.points());
  }

  // The scenario's clock: where the headless runner's game clock would be now (each input step
  // one frame of 1/60 s, waits their length), counted from the game's clock at `start`. Waits
  // end when the game's clock reaches it, so time lost to the replay's own steps is made up.
  //
  // One step of input: the game runs a frame after it, so the next step finds it taken.
  async frame() {
    this.at += FRAME;
    return frames(this.page);
  }
  // A step of a moving finger. A phone's screen reports moves about every 1/60 s whatever the
  // frame rate, so behind the scenario's clock (frames slower than 1/60 s) a move only waits
  // that long and the game takes the latest of those that came since its last frame.
  async moveStep() {
    this.at += FRAME;
    const now = await frames(this.page, 0);
    if (now < this.at) return frames(this.page);
    return sleep(FRAME * 1000);
  }
  async waitUntil(t) {
    this.at = Math.max(this.at, t);
    return gameClock(this.page, this.at);
  }
  // A wait. While a finger is down it lasts its whole length from now (the length of a hold is
  // what the game measures); with none down it ends at the scenario's clock, making up lost time.
  async held(seconds) {
    if (this.down.size === 0) return this.waitUntil(this.at + seconds);
    return this.waitUntil(Math.max(this.at, await frames(this.page, 0)) + seconds);
  }

  async tapAt(p) {
    await this.touchDown(POINTER, p);
    await this.frame();
    await this.touchUp(POINTER);
    await this.frame();
  }

  async start() {
    await this.storeFromPage();
    await this.close();
    this.down.clear();
    this.pending = [];
    this.pointerHeld = false;
    const locale = { en: "en-US", ru: "ru-RU", uk: "uk-UA", be: "be-BY", de: "de-DE" }[this.language]
      ?? this.language;
    this.context = await phone(this.browser, { locale });
    this.page = await this.context.newPage();
    // Everything ready before the load, so the scenario goes on right after the first frame.
    this.fingers = await Fingers.of(this.page);
    await openWithStore(this.page, this.url, this.store);
    if (this.tilt) await holdTilt(this.page, ...this.tilt);
    this.at = await frames(this.page, 0);
  }

  // A gesture's moves: after the frame that took the press, one `move(k)` a frame, k the part of
  // `seconds` gone by on the game's clock (the runner's even steps when frames come every 1/60 s),
  // ending at k = 1 with a frame run.
  async overTime(seconds, move) {
    await this.frame();
    const from = this.at;
    for (let k = 0, now = await frames(this.page, 0); k < 1;) {
      k = Math.min(1, (now + FRAME - from) / seconds);
      await move(k);
      now = await frames(this.page);
    }
    this.at = from + seconds;
  }

  // The hidden input behind the on-screen keyboard, focused by a tap on the field.
  async focusField(target) {
    const t = await this.target(target);
    if (!t.field) throw new Error(`${t.path} has no InputField`);
    if (!t.live) throw new Error(`${t.path} is not live`);
    await this.tapAt(t);
    await until(this.page, () => document.activeElement?.id === "vx-keyboard", undefined, 3000);
  }
  async eraseField() {
    await this.page.evaluate(() => document.getElementById("vx-keyboard").select());
    await this.page.keyboard.press("Backspace");
  }

  async step(line, words) {
    const w = words.map((x) => x.text);
    const page = this.page;
    switch (w[0]) {
      case "prefs": {
        await this.storeFromPage();
        const { ints, strings } = this.store;
        if (w[1] === "clear") {
          this.store = { version: 1, ints: {}, strings: {} };
        } else if (w[1] === "delete") {
          delete ints[w[2]];
          delete strings[w[2]];
        } else if (w[1] === "set" && words[3].quoted) {
          delete ints[w[2]];
          strings[w[2]] = w[3];
        } else if (w[1] === "set") {
          delete strings[w[2]];
          ints[w[2]] = Number.parseInt(w[3], 10);
        } else {
          throw new Error("not replayed in the browser");
        }
        // With a game running the edit goes into its store file, as another program's would (the
        // game's next flush writes over it, as on the headless phone).
        if (this.page) {
          await this.page.evaluate((t) => Module.vexlornPage.test.writeStore(t), JSON.stringify(this.store));
        }
        return;
      }
      case "device":
        if (w[1] === "language") this.language = w[2];
        else throw new Error("only the language is replayed in the browser");
        return;
      case "start":
        return this.start();
      case "wait":
        this.needGame();
        return this.held(duration(w[1]));
      case "frames":
        this.needGame();
        this.at += Number(w[1]) * FRAME;
        return frames(page, Number(w[1]));
      case "tap":
        return this.tapAt(await this.target(w[1]));
      case "press": {
        if (this.pointerHeld) throw new Error("the pointer is already pressed");
        const p = await this.target(w[1]);
        this.pointerHeld = true;
        await this.touchDown(POINTER, p);
        return this.frame();
      }
      case "move": {
        const p = await this.target(w[1]);
        // A move with nothing pressed is a mouse over the screen: a phone has no such thing.
        if (!this.pointerHeld) return this.frame();
        this.touchMove(POINTER, p);
        return this.moveStep();
      }
      case "release":
        if (!this.pointerHeld) throw new Error("the pointer is not pressed");
        this.pointerHeld = false;
        await this.touchUp(POINTER);
        return this.frame();
      case "hold": {
        const p = await this.target(w[1]);
        await this.touchDown(POINTER, p);
        await this.frame();
        await this.held(Math.max(0, duration(w[2]) - FRAME));
        await this.touchUp(POINTER);
        return this.frame();
      }
      case "drag": {
        const from = await this.target(w[1]);
        const to = await this.target(w[2]);
        await this.touchDown(POINTER, from);
        await this.overTime(w[3] ? duration(w[3]) : 0.3, (k) =>
          this.touchMove(POINTER, { x: from.x + (to.x - from.x) * k, y: from.y + (to.y - from.y) * k }));
        await this.touchUp(POINTER);
        return this.frame();
      }
      case "touch": {
        const id = fingerId(Number(w[1]));
        if (w[2] === "down" || w[2] === "move") {
          const p = await this.target(w[3]);
          if (w[2] === "down") await this.touchDown(id, p);
          else {
            this.touchMove(id, p);
            return this.moveStep();
          }
        } else if (w[2] === "up") {
          await this.touchUp(id);
        } else if (w[2] === "cancel") {
          await this.touchCancel(id);
        } else {
          throw new Error("usage: touch ID down T | move T | up | cancel");
        }
        return this.frame();
      }
      case "pinch": {
        const c = await this.target(w[1]);
        const cssPerPixel = (await page.evaluate(() => innerWidth)) / SCENARIO_SCREEN_WIDTH;
        const fromApart = Number(w[2]) * cssPerPixel, toApart = Number(w[3]) * cssPerPixel;
        const seconds = w[4] ? duration(w[4]) : 0.5;
        const at = (apart) => [{ x: c.x - apart / 2, y: c.y }, { x: c.x + apart / 2, y: c.y }];
        const [a, b] = [fingerId(0), fingerId(1)];
        let [pa, pb] = at(fromApart);
        this.down.set(a, pa);
        await this.touchDown(b, pb);
        await this.overTime(seconds, (k) => {
          [pa, pb] = at(fromApart + (toApart - fromApart) * k);
          this.down.set(a, pa);
          this.touchMove(b, pb);
        });
        this.down.delete(a);
        await this.touchUp(b);
        return this.frame();
      }
      case "tilt":
        this.tilt = [Number(w[1]), Number(w[2])];
        if (page) await holdTilt(page, ...this.tilt);
        return;
      case "click": {
        // A player's tap on the button; one that is not live or not interactable is left alone,
        // as the runner's click takes nothing there.
        const t = await this.target(w[1]);
        if (t.button === "none") throw new Error(`${t.path} has no Button`);
        if (t.button === "live") return this.tapAt(t);
        return this.frame();
      }
      case "type": {
        const replace = words.length === 4;
        if (replace && (words[3].quoted || w[3] !== "replace")) throw new Error('usage: type T "text" [replace]');
        await this.focusField(w[1]);
        if (replace) await this.eraseField();
        await page.keyboard.type(w[2]);
        return this.frame();
      }
      case "clear":
        await this.focusField(w[1]);
        await this.eraseField();
        return this.frame();
      case "screenshot":
        this.needGame();
        if (!this.shotsDir) return;
        mkdirSync(this.shotsDir, { recursive: true });
        return page.screenshot({ path: join(this.shotsDir, basename(w[1])) });
      case "expect":
        if (w[1] === "pref") return this.expectPref(line, words);
        this.skipped++;
        return;
      default:
        throw new Error("not replayed in the browser");
    }
  }

  // The store as the game sees it; a value the game has not reached yet gets a moment (frames in
  // a browser are not the headless phone's exact sixtieths).
  async expectPref(line, words) {
    this.needGame();
    this.checked++;
    const [key, value] = [words[2].text, words[3]];
    const want = value.quoted ? value.text : value.text === "absent" ? null : Number(value.text);
    try {
      await until(this.page, ([k, v]) => Module.vexlornPage.test.pref(k) === v, [key, want], 2000);
    } catch {
      const got = await this.page.evaluate((k) => Module.vexlornPage.test.pref(k), key);
      this.fail(line, `expected pref ${key} ${JSON.stringify(want)}, got ${JSON.stringify(got)}`);
    }
  }
}
