// What the browser tests share: a static server for build/web/dist on 127.0.0.1, Debian's
// Chromium through playwright-core, a phone-sized touch context, and touches sent through
// Chromium's debugging protocol (several fingers at once, as a phone sends them).
import { execFileSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { after, before } from "node:test";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

import { serve } from "../static-server.mjs";

export { serve };

const here = dirname(fileURLToPath(import.meta.url));
export const dist = resolve(process.env.VX_WEB_DIST ?? join(here, "..", "..", "build", "web", "dist"));
export const shots = resolve(join(dist, "..", "shots"));

// Chromium: VX_CHROMIUM (or CHROMIUM), else chromium / chromium-browser on PATH.
export function findChromium() {
  const given = process.env.VX_CHROMIUM || process.env.CHROMIUM;
  if (given) return given;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch {
      // not on PATH; try the next name
    }
  }
  throw new Error("no chromium on PATH (apt-get install chromium) and VX_CHROMIUM is not set");
}

export async function launch() {
  return chromium.launch({
    executablePath: findChromium(),
    // WebGL without a GPU: Chromium's software GL.
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader",
      "--autoplay-policy=no-user-gesture-required"],
  });
}

// A phone: 390 x 844 CSS pixels at three device pixels each, touch, mobile viewport; `options`
// adds to the context's (a `locale` for the phone's language).
export async function phone(browser, options = {}) {
  return browser.newContext({
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
    ...options,
  });
}

// Opens the game and waits for its first frame; page errors and the program's error lines are
// collected in page.vxErrors.
export async function openGame(page, url) {
  page.vxErrors ??= [];
  page.vxLog ??= [];
  if (!page.vxListening) {
    page.vxListening = true;
    page.on("pageerror", (err) => page.vxErrors.push(`page error: ${err.message}`));
    page.on("console", (msg) => page.vxLog.push(msg.text()));
  }
  await page.goto(url);
  await page.waitForFunction(
    () => window.Module && Module.vexlornPage && Module.vexlornPage.test.firstFrameMs() !== null,
    null, { timeout: 30000 });
}

// Opens the game on a phone whose store already holds `store` (the store file's text, or its
// {version, ints, strings} object): the page is opened once, the file put in place and copied to
// IndexedDB, and the page loaded again, so the game starts with it.
export async function openWithStore(page, url, store) {
  await openGame(page, url);
  const text = typeof store === "string" ? store : JSON.stringify(store);
  await page.evaluate((t) => Module.vexlornPage.test.writeStore(t), text);
  await openGame(page, url);
}

// The share of pixels two PNG screenshots differ in (by more than a rounding in any channel).
export async function difference(page, a, b) {
  return page.evaluate(async ([x, y]) => {
    const pixels = async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = canvas.getContext("2d");
      g.drawImage(bitmap, 0, 0);
      return g.getImageData(0, 0, bitmap.width, bitmap.height).data;
    };
    const [p, q] = [await pixels(x), await pixels(y)];
    let differ = 0;
    for (let i = 0; i < p.length; i += 4) {
      if (Math.abs(p[i] - q[i]) > 8 || Math.abs(p[i + 1] - q[i + 1]) > 8 ||
          Math.abs(p[i + 2] - q[i + 2]) > 8) differ++;
    }
    return differ / (p.length / 4);
  }, [a.toString("base64"), b.toString("base64")]);
}

// Waits until the game has run `n` more frames (the browser's animation frames it was given);
// resolves to the game's clock then (unscaled seconds).
export async function frames(page, n = 1) {
  return page.evaluate((count) => new Promise((done) => {
    const ran = () => Module.vexlornPage.test.frameStats().frames;
    const until = ran() + count;
    (function check() {
      if (ran() >= until) done(Module.vexlornPage.test.input().time);
      else requestAnimationFrame(check);
    })();
  }), n);
}

// Waits until the game's clock (unscaled seconds since its start) reads `t`, and resolves to
// its reading then. The game counts a gap between frames of more than 0.1 s as 0.1 s, so where
// frames come slowly (software GL on a busy machine) its clock runs behind the wall's: waiting by
// the wall would give the game less time than meant.
export async function gameClock(page, t) {
  return page.evaluate((until) => new Promise((done) => {
    const now = () => Module.vexlornPage.test.input().time;
    (function check() {
      const at = now();
      if (at >= until - 1e-6) done(at);
      else requestAnimationFrame(check);
    })();
  }), t);
}

// The phone held so that gravity reads (ax, ay, z) in the game's axes, units of g, with z what
// is left of it pointing into the screen: devicemotion events at a sensor's rate (every 16 ms)
// until the next call. The browser reports accelerationIncludingGravity with the opposite sign.
export async function holdTilt(page, ax, ay) {
  await page.evaluate(([x, y]) => {
    const z = -Math.sqrt(Math.max(0, 1 - x * x - y * y));
    const g = 9.80665;
    const send = () => window.dispatchEvent(new DeviceMotionEvent("devicemotion", {
      accelerationIncludingGravity: { x: -x * g, y: -y * g, z: -z * g }, interval: 16,
    }));
    clearInterval(window.vxTiltTimer);
    send();
    window.vxTiltTimer = setInterval(send, 16);
  }, [ax, ay]);
}

// The screen point (CSS pixels) of a scene object, by its path ("Levels/0/Same").
export async function point(page, path) {
  return page.evaluate((p) => Module.vexlornPage.test.point(p), path);
}
export async function pref(page, key) {
  return page.evaluate((k) => Module.vexlornPage.test.pref(k), key);
}

// Fingers through the debugging protocol: each touch point has an id that stays while it is down.
export class Fingers {
  constructor(cdp) {
    this.cdp = cdp;
  }
  static async of(page) {
    return new Fingers(await page.context().newCDPSession(page));
  }
  async send(type, points) {
    await this.cdp.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id, radiusX: 2, radiusY: 2, force: 1 })),
    });
  }
  async down(points) {
    await this.send("touchStart", points);
  }
  async move(points) {
    await this.send("touchMove", points);
  }
  async up() {
    await this.send("touchEnd", []);
  }
  async tap(x, y, holdMs = 80) {
    await this.down([{ x, y, id: 1 }]);
    await sleep(holdMs);
    await this.up();
  }
}

// A first start asks the player's age and shows the terms notice over everything: answered "yes"
// and closed with taps, as a player does.
export async function passFirstStart(page, fingers) {
  for (const path of ["Canvas/FirstStart/AgeGate/Card/YesButton",
    "Canvas/FirstStart/Policy/Card/ProceedButton"]) {
    await until(page, (p) => Module.vexlornPage.test.point(p).live === true, path, 5000);
    const p = await point(page, path);
    await fingers.tap(p.x, p.y);
  }
  await until(page, () => Module.vexlornPage.test.pref("firstEntry") === 1, undefined, 5000);
}

export function sleep(ms) {
  return new Promise((ok) => setTimeout(ok, ms));
}

// Waits for a condition checked in the page (a function of no arguments returning truthy).
export async function until(page, fn, arg, timeout = 10000) {
  return page.waitForFunction(fn, arg, { timeout, polling: 50 });
}

// The built page served and Chromium open for one test file's tests (node:test's before and
// after); `game.url` and `game.browser` are set once the tests run.
export function servedGame() {
  const game = {};
  before(async () => {
    game.server = await serve(dist);
    game.url = `http://127.0.0.1:${game.server.address().port}/`;
    game.browser = await launch();
    mkdirSync(shots, { recursive: true });
  });
  after(async () => {
    await game.browser?.close();
    game.server?.close();
  });
  return game;
}
