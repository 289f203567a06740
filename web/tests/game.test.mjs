// The web build played in Debian's Chromium as a phone would: 390 x 844 CSS pixels at three
// device pixels each, touch events through Chromium's debugging protocol, device motion as the
// page receives it, keys into the on-screen keyboard's hidden input. Each test opens a fresh
// context (its own IndexedDB); positions of the game's objects come from the page's test hooks.
//
//   node --test web/tests/      (after web/build.sh; VX_CHROMIUM chooses the browser)
//
// Screenshots go to build/web/shots.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";

import {
  Fingers, dist, launch, openGame, openWithStore, phone, point, pref, serve, shots, sleep, until,
} from "./browser.mjs";

let server, browser, url;

before(async () => {
  server = await serve(dist);
  url = `http://127.0.0.1:${server.address().port}/`;
  browser = await launch();
  mkdirSync(shots, { recursive: true });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A fresh phone with the game open; `store` (ints) is the progress it had from an earlier game.
// The game was started on it before (its first-start notice closed) unless `firstStart`.
async function freshGame(store, { firstStart = false } = {}) {
  const context = await phone(browser);
  const page = await context.newPage();
  if (!firstStart) store = { firstEntry: 1, ...store };
  if (store) await openWithStore(page, url, { version: 1, ints: store });
  else await openGame(page, url);
  return { context, page, fingers: await Fingers.of(page) };
}

function noErrors(page) {
  const programErrors = page.vxLog.filter((line) => /\berror\b/i.test(line));
  assert.deepEqual([...page.vxErrors, ...programErrors], []);
}

// The first live object carrying a component of the class, or null.
async function withComponent(page, type) {
  const found = await page.evaluate((t) => Module.vexlornPage.test.withComponent(t), type);
  return found.length ? found[0] : null;
}

async function tapObject(page, fingers, path) {
  const p = await point(page, path);
  assert.ok(p.x !== undefined, `${path}: ${p.error}`);
  assert.ok(p.live, `${path} is not live`);
  await fingers.tap(p.x, p.y);
}

async function waitForPref(page, key, value, timeout = 10000) {
  await until(page, ([k, v]) => Module.vexlornPage.test.pref(k) === v, [key, value], timeout);
}

async function waitForLive(page, path, timeout = 5000) {
  await until(page, (p) => Module.vexlornPage.test.point(p).live === true, path, timeout);
}

// The level's object with the component, skipping the test with the reason when the level does
// not have one yet (its content is built separately).
async function levelObject(t, page, level, type) {
  const o = await withComponent(page, type);
  if (!o || !o.path.startsWith(`Levels/${level}/`)) {
    t.skip(`level ${level} has no ${type} yet: its content is not built`);
    return null;
  }
  return o;
}

describe("the game in a phone's browser", () => {
  test("the page loads full screen at the device pixel ratio and draws the first level", async () => {
    const { context, page } = await freshGame();
    const canvas = await page.evaluate(() => {
      const c = document.getElementById("canvas");
      return {
        width: c.width, height: c.height, css: [c.clientWidth, c.clientHeight],
        scrolls: document.documentElement.scrollHeight > innerHeight,
        touchAction: getComputedStyle(document.body).touchAction,
        viewport: document.querySelector("meta[name=viewport]").content,
      };
    });
    assert.deepEqual([canvas.width, canvas.height], [1170, 2532]);
    assert.deepEqual(canvas.css, [390, 844]);
    assert.equal(canvas.scrolls, false);
    assert.equal(canvas.touchAction, "none");
    assert.match(canvas.viewport, /user-scalable=no/);
    // The wasm was compiled as it streamed in, from the compilation the page started.
    assert.equal(await page.evaluate(() => performance.getEntriesByName("vexlorn:compiled").length), 1);
    assert.ok(!page.vxLog.some((line) => line.includes("streaming compilation failed")));
    // The first screen is the newest open level, level 0.
    assert.equal((await point(page, "Levels/0")).live, true);
    // Once the sounds are in (after the first frame), the sound output opened the browser's
    // audio (it starts playing with the first tap).
    await until(page, () => Module.vexlornPage.test.sound() !== "later");
    assert.equal(await page.evaluate(() => Module.vexlornPage.test.sound()), "mixer");
    assert.equal(await page.evaluate(() => Boolean(Module.SDL2?.audioContext)), true);
    await sleep(500);
    await page.screenshot({ path: join(shots, "level-0.png") });
    noErrors(page);
    await context.close();
  });

  // A server that sends the wasm under another type than application/wasm: streaming compilation
  // refuses it, and the page compiles the whole file instead.
  test("the game starts when the wasm comes with the wrong type", async () => {
    const context = await phone(browser);
    const page = await context.newPage();
    await page.route(/\.wasm$/, async (route) => {
      const response = await route.fetch();
      await route.fulfill({ response, headers: { ...response.headers(),
        "content-type": "application/octet-stream" } });
    });
    await openGame(page, url);
    assert.equal((await point(page, "Levels/0")).live, true);
    assert.ok(page.vxLog.some((line) => line.includes("streaming compilation failed")));
    noErrors(page);
    await context.close();
  });

  // While the program's files are on their way (here the wasm is held back half a second) the
  // page makes the canvas's WebGL context; the program then draws with that same context, which
  // has the attributes the program asks for.
  test("the program draws with the WebGL context the page made early, as it asks for it", async () => {
    const context = await phone(browser);
    const page = await context.newPage();
    await page.route(/\.wasm$/, async (route) => {
      await sleep(500);
      await route.continue();
    });
    await openGame(page, url);
    const gl = await page.evaluate(() => Module.vexlornPage.test.context());
    assert.equal(gl.early, true);
    assert.equal(gl.same, true);
    for (const key of ["alpha", "depth", "stencil", "antialias"]) {
      assert.equal(gl.got[key], gl.asked[key], `${key}: the program asked ${gl.asked[key]}`);
    }
    assert.equal((await point(page, "Levels/0")).live, true);
    noErrors(page);
    await context.close();
  });

  // Reading it throws inside the program, which the browser build catches as the desktop does.
  test("a store that is not valid JSON is set aside and the game starts afresh", async () => {
    const context = await phone(browser);
    const page = await context.newPage();
    await openWithStore(page, url, '{"version": 1, "ints": {"Level": 3, ');
    assert.equal((await point(page, "Levels/0")).live, true);
    assert.equal(await pref(page, "Level"), null);
    assert.ok(page.vxLog.some((line) => /prefs: cannot read .*not valid JSON.*moved it/.test(line)),
      page.vxLog.join("\n"));
    assert.deepEqual(page.vxErrors, []);
    await context.close();
  });

  test("the map opens from the menu with taps", async () => {
    const { context, page, fingers } = await freshGame();
    await tapObject(page, fingers, "Canvas/GameView/AllLevels/BottomBar/MenuButton");
    await waitForLive(page, "Canvas/Menu/Buttons/LevelsButton");
    await tapObject(page, fingers, "Canvas/Menu/Buttons/LevelsButton");
    await waitForLive(page, "Canvas/Map");
    await sleep(300);
    await page.screenshot({ path: join(shots, "map.png") });
    noErrors(page);
    await context.close();
  });

  test("level 0 is won by a tap on the answer, and the progress survives a reload", async (t) => {
    const { context, page, fingers } = await freshGame();
    const answer = await levelObject(t, page, 0, "Lot");
    if (!answer) return context.close();
    assert.equal(await pref(page, "Level"), null);
    await tapObject(page, fingers, answer.path);
    await waitForPref(page, "Level", 1);
    await waitForLive(page, "Canvas/GameView/PanelAfterLevel");
    await page.screenshot({ path: join(shots, "level-0-won.png") });
    // Every flush is copied to IndexedDB; after a reload the game reads it from there.
    await page.evaluate(() => Module.vexlornPage.test.storeSynced());
    await openGame(page, url);
    assert.equal(await pref(page, "Level"), 1);
    assert.equal(await pref(page, "Exit"), 1);
    assert.equal((await point(page, "Levels/1")).live, true);
    // The level won is closed: not in the scene at all while its file has not come (the start
    // builds only the level it opens), not live once it has.
    const won = await point(page, "Levels/0");
    assert.ok(won.error === "no object Levels/0" || won.live === false, JSON.stringify(won));
    noErrors(page);
    await context.close();
  });

  // The share button reads the frame back from WebGL, converts it to RGB and writes a PNG, which
  // goes to the browser's share sheet (stood in for here): the picture must be the screen.
  test("the share button shares a picture of the screen as it is drawn", async () => {
    const context = await phone(browser);
    await context.addInitScript(() => {
      navigator.canShare = () => true;
      navigator.share = (data) => {
        window.vxShared = data;
        return Promise.resolve();
      };
    });
    const page = await context.newPage();
    await openWithStore(page, url, { version: 1, ints: { firstEntry: 1 } });
    const fingers = await Fingers.of(page);
    await tapObject(page, fingers, "Canvas/GameView/AllLevels/TopBar/ShareButton");
    await until(page, () => Boolean(window.vxShared));
    const screen = (await page.screenshot()).toString("base64");
    const look = await page.evaluate(async (png) => {
      const pixels = async (blob) => {
        const bitmap = await createImageBitmap(blob);
        const g = new OffscreenCanvas(bitmap.width, bitmap.height).getContext("2d");
        g.drawImage(bitmap, 0, 0);
        return g.getImageData(0, 0, bitmap.width, bitmap.height);
      };
      const file = window.vxShared.files[0];
      const shared = await pixels(file);
      const seen = await pixels(await (await fetch(`data:image/png;base64,${png}`)).blob());
      // Points of the level's still picture (the bar with the share button, whose press may
      // still be fading, is left out).
      const apart = [];
      for (let y = 400; y < seen.height; y += 150) {
        for (let x = 40; x < seen.width; x += 150) {
          const i = (y * seen.width + x) * 4;
          const a = [...shared.data.slice(i, i + 3)], b = [...seen.data.slice(i, i + 3)];
          if (a.some((v, k) => Math.abs(v - b[k]) > 12)) apart.push({ x, y, shared: a, seen: b });
        }
      }
      return { type: file.type, size: [shared.width, shared.height],
        screen: [seen.width, seen.height], apart };
    }, screen);
    assert.equal(look.type, "image/png");
    assert.deepEqual(look.size, look.screen);
    assert.deepEqual(look.apart, []);
    noErrors(page);
    await context.close();
  });

  test("two fingers are two touches with their own ids, in device pixels", async () => {
    const { context, page, fingers } = await freshGame();
    await fingers.down([{ x: 100, y: 300, id: 7 }, { x: 290, y: 500, id: 9 }]);
    await fingers.move([{ x: 110, y: 310, id: 7 }, { x: 280, y: 490, id: 9 }]);
    await until(page, () => Module.vexlornPage.test.input().touches.length === 2);
    const input = await page.evaluate(() => Module.vexlornPage.test.input());
    await fingers.up();
    const [a, b] = input.touches;
    assert.notEqual(a.id, b.id);
    const near = (touch, x, y) => Math.abs(touch.x - x) < 1 && Math.abs(touch.y - y) < 1;
    assert.ok(near(a, 110, 310) && near(b, 280, 490) || near(a, 280, 490) && near(b, 110, 310),
      JSON.stringify(input.touches));
    await until(page, () => Module.vexlornPage.test.input().touches.length === 0);
    await context.close();
  });

  // Level 16: the tiny switch, pinched to more than twice its size, then switched on.
  test("a pinch level is won with two fingers moved apart together", async () => {
    const level = 16, winner = "WinTach";
    const { context, page, fingers } = await freshGame({ Level: level, Exit: level });
    const resizer = await withComponent(page, "ResizerObject");
    assert.ok(resizer?.path.startsWith(`Levels/${level}/`), `level ${level} has no ResizerObject`);
    const before = resizer.scale[0];
    const cx = 195, cy = 422;
    await fingers.down([{ x: cx - 30, y: cy, id: 1 }, { x: cx + 30, y: cy, id: 2 }]);
    for (let i = 1; i <= 15; i++) {
      await sleep(30);
      await fingers.move([{ x: cx - 30 - 10 * i, y: cy, id: 1 }, { x: cx + 30 + 10 * i, y: cy, id: 2 }]);
    }
    await sleep(100);
    await fingers.up();
    const grown = await point(page, resizer.path);
    assert.ok(grown.scale[0] > before * 2, `scale ${before} -> ${grown.scale[0]}`);
    const win = await withComponent(page, winner);
    assert.ok(win?.path.startsWith(`Levels/${level}/`), `level ${level} has no ${winner}`);
    await sleep(100);
    await tapObject(page, fingers, win.path);
    await waitForPref(page, "Level", level + 1);
    await page.screenshot({ path: join(shots, `level-${level}-pinched.png`) });
    noErrors(page);
    await context.close();
  });

  test("device motion maps to the game's axes, and the arrows stand in without a sensor", async () => {
    // The tilt maze: the stand-in is offered where the tilt is read.
    const { context, page, fingers } = await freshGame({ Level: 9, Exit: 9 });
    const accel = () => page.evaluate(() => Module.vexlornPage.test.input().acceleration);
    // No reading: the stand-in pad shows, and the arrow keys tilt by 30 degrees.
    await until(page, () => !document.getElementById("vx-tilt").hidden, null, 5000);
    await page.keyboard.down("ArrowRight");
    await until(page, () => Module.vexlornPage.test.input().acceleration[0] > 0.4);
    await page.keyboard.up("ArrowRight");
    await until(page, () => Module.vexlornPage.test.input().acceleration[2] < -0.99);
    // The tab at the edge opens the on-screen arrows; a finger held on one tilts that way.
    const centre = (selector) => page.evaluate((sel) => {
      const r = document.querySelector(sel).getBoundingClientRect();
      return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
    }, selector);
    const toggle = await centre("#vx-tilt-toggle");
    await fingers.tap(toggle.x, toggle.y);
    await until(page, () => !document.getElementById("vx-tilt-pad").hidden);
    const up = await centre("#vx-tilt-pad button[data-dir=up]");
    await fingers.down([{ x: up.x, y: up.y, id: 3 }]);
    await until(page, () => Module.vexlornPage.test.input().acceleration[1] > 0.4);
    await fingers.up();
    await until(page, () => Module.vexlornPage.test.input().acceleration[2] < -0.99);
    await page.screenshot({ path: join(shots, "tilt-pad.png") });
    // accelerationIncludingGravity reads +9.8 on the axis that points up; the game reads -1 g on
    // the axis that points down.
    const cases = [
      ["lying flat, screen up", { x: 0, y: 0, z: 9.81 }, [0, 0, -1]],
      ["upright", { x: 0, y: 9.81, z: 0 }, [0, -1, 0]],
      ["right edge down", { x: -9.81, y: 0, z: 0 }, [1, 0, 0]],
      ["top leaning away", { x: 0, y: 4.9, z: 8.5 }, [0, -0.5, -0.867]],
    ];
    for (const [what, g, want] of cases) {
      await page.evaluate((a) => window.dispatchEvent(new DeviceMotionEvent("devicemotion",
        { accelerationIncludingGravity: a, interval: 16 })), g);
      await sleep(50);
      const got = await accel();
      for (let i = 0; i < 3; i++) {
        assert.ok(Math.abs(got[i] - want[i]) < 0.01, `${what}: ${got} for ${want}`);
      }
    }
    // A reading means there is a sensor: the stand-in goes.
    assert.equal(await page.evaluate(() => document.getElementById("vx-tilt").hidden), true);
    await context.close();
  });

  test("the stand-in arrows show only on a tilt level with no panel over it, in its language", async () => {
    const padShown = (page) => page.evaluate(() => !document.getElementById("vx-tilt").hidden);
    // Longer than the page waits for a first sensor reading before it offers the arrows.
    const settle = () => sleep(2600);
    const { context, page, fingers } = await freshGame();
    await settle();
    assert.equal(await padShown(page), false, "level 0 does not read the tilt");
    await tapObject(page, fingers, "Canvas/GameView/AllLevels/BottomBar/MenuButton");
    await waitForLive(page, "Canvas/Menu/Buttons/LevelsButton");
    await sleep(400);
    assert.equal(await padShown(page), false, "on the menu");
    await tapObject(page, fingers, "Canvas/Menu/Buttons/LevelsButton");
    await waitForLive(page, "Canvas/Map");
    await sleep(400);
    assert.equal(await padShown(page), false, "on the map");
    await context.close();

    const overlap = (a, b) => a.x < b[0] + b[2] && b[0] < a.x + a.width &&
      a.y < b[1] + b[3] && b[1] < a.y + a.height;
    for (const [language, toggle, up] of [[1, "tilt ◂▸", "tilt up"], [0, "наклон ◂▸", "наклон вверх"]]) {
      const game = await freshGame({ Level: 9, Exit: 9, localization: language });
      await until(game.page, () => !document.getElementById("vx-tilt").hidden, null, 5000);
      const texts = await game.page.evaluate(() => [
        document.getElementById("vx-tilt-toggle").textContent,
        document.querySelector("#vx-tilt-pad button[data-dir=up]").getAttribute("aria-label")]);
      assert.deepEqual(texts, [toggle, up]);
      // Closed and opened, the pad lies clear of every button on the screen.
      const tab = await game.page.evaluate(() =>
        document.getElementById("vx-tilt-toggle").getBoundingClientRect().toJSON());
      await game.fingers.tap(tab.x + tab.width / 2, tab.y + tab.height / 2);
      await until(game.page, () => !document.getElementById("vx-tilt-pad").hidden);
      const pad = await game.page.evaluate(() =>
        document.getElementById("vx-tilt").getBoundingClientRect().toJSON());
      const buttons = await game.page.evaluate(() => Module.vexlornPage.test.withComponent("Button"));
      assert.ok(buttons.length > 3, "the game view's buttons are on the screen");
      for (const b of buttons) assert.ok(!overlap(pad, b.rect), `the pad covers ${b.path}`);
      await game.page.screenshot({ path: join(shots, `tilt-pad-${language ? "en" : "ru"}.png`) });
      // A dimmed panel over the level: the hint card; then the menu.
      await tapObject(game.page, game.fingers, "Canvas/GameView/AllLevels/BottomBar/HintButton");
      await waitForLive(game.page, "Canvas/GameView/PanelToolTips");
      await until(game.page, () => document.getElementById("vx-tilt").hidden, null, 2000);
      await tapObject(game.page, game.fingers, "Canvas/GameView/PanelToolTips/Card/CloseButton");
      await until(game.page, () => !document.getElementById("vx-tilt").hidden, null, 2000);
      await tapObject(game.page, game.fingers, "Canvas/GameView/AllLevels/BottomBar/MenuButton");
      await waitForLive(game.page, "Canvas/Menu/Buttons/LevelsButton");
      await until(game.page, () => document.getElementById("vx-tilt").hidden, null, 2000);
      noErrors(game.page);
      await game.context.close();
    }
  });

  test("the tilt level is won by rolling the ball through the maze with device motion", async (t) => {
    const { context, page } = await freshGame({ Level: 9, Exit: 9 });
    const ball = await levelObject(t, page, 9, "BollAcl");
    if (!ball) return context.close();
    // The maze's way: right along the top, down through the gap on the right, left along the
    // middle, down through the gap on the left, then right to the hole.
    const hole = await point(page, "Levels/9/Hole");
    const route = [[28, 40], [28, 5], [-28, 5], [-28, -40], hole.world];
    const tiltToward = (ax, ay) => page.evaluate(([x, y]) => {
      const z = -Math.sqrt(Math.max(0, 1 - x * x - y * y));
      window.dispatchEvent(new DeviceMotionEvent("devicemotion", {
        accelerationIncludingGravity: { x: -x * 9.81, y: -y * 9.81, z: -z * 9.81 }, interval: 16,
      }));
    }, [ax, ay]);
    const started = Date.now();
    for (const [wx, wy] of route) {
      for (;;) {
        if (await pref(page, "Level") === 10) break;
        const at = (await point(page, ball.path)).world;
        const dx = wx - at[0], dy = wy - at[1], d = Math.hypot(dx, dy);
        if (d < 3) break;
        assert.ok(Date.now() - started < 90000, `the ball is stuck at ${at} on its way to ${[wx, wy]}`);
        const k = Math.min(0.9, d / 10) / d;
        await tiltToward(dx * k, dy * k);
        await sleep(40);
      }
    }
    await tiltToward(0, 0);
    await waitForPref(page, "Level", 10);
    await page.screenshot({ path: join(shots, "level-9-won.png") });
    noErrors(page);
    await context.close();
  });

  test("the typed-answer level is won through the on-screen keyboard's hidden input", async (t) => {
    const { context, page, fingers } = await freshGame({ Level: 12, Exit: 12 });
    const field = await levelObject(t, page, 12, "InputField");
    if (!field) return context.close();
    await tapObject(page, fingers, field.path);
    // The field has the focus, so the hidden input has it too (the phone shows its keyboard).
    await until(page, () => document.activeElement?.id === "vx-keyboard");
    // Typing, a slip, and a backspace: the field follows the hidden input.
    await page.keyboard.type("25");
    await until(page, (p) => Module.vexlornPage.test.point(p).text === "25", field.path);
    await page.keyboard.press("Backspace");
    await until(page, (p) => Module.vexlornPage.test.point(p).text === "2", field.path);
    await page.screenshot({ path: join(shots, "level-12-typed.png") });
    const ok = await withComponent(page, "TextReplies");
    await tapObject(page, fingers, ok.path);
    await waitForPref(page, "Level", 13);
    // The edit ended with the tap elsewhere: the keyboard closes.
    await until(page, () => document.activeElement?.id !== "vx-keyboard");
    noErrors(page);
    await context.close();
  });
});

describe("the age question and the advert stand-ins in a phone's browser", () => {
  const hints = "Canvas/GameView/AllLevels/TopBar/Tips/Count";
  const ads = (page) => page.evaluate(() => Module.vexlornPage.test.ads());

  test("a first start asks the age, then a video pays one hint at its end and none closed early",
    async () => {
      const { context, page, fingers } = await freshGame(null, { firstStart: true });
      await waitForLive(page, "Canvas/FirstStart/AgeGate");
      await page.screenshot({ path: join(shots, "age-question.png") });
      await tapObject(page, fingers, "Canvas/FirstStart/AgeGate/Card/YesButton");
      await waitForLive(page, "Canvas/FirstStart/Policy");
      assert.equal(await pref(page, "Condition"), 0);
      await tapObject(page, fingers, "Canvas/FirstStart/Policy/Card/ProceedButton");
      await waitForPref(page, "firstEntry", 1);
      // The banner strip comes 3 s after the start.
      await until(page, () => Module.vexlornPage.test.ads().banner === true);
      await page.screenshot({ path: join(shots, "banner.png") });

      await tapObject(page, fingers, "Canvas/GameView/AllLevels/BottomBar/MenuButton");
      await waitForLive(page, "Canvas/Menu/Buttons/ShopButton");
      await tapObject(page, fingers, "Canvas/Menu/Buttons/ShopButton");
      await waitForLive(page, "Canvas/Shop/Video/VideoButton");
      assert.equal((await point(page, hints)).text, "3");
      await tapObject(page, fingers, "Canvas/Shop/Video/VideoButton");
      await until(page, () => Module.vexlornPage.test.ads().screen === "video");
      await sleep(1200);
      await page.screenshot({ path: join(shots, "rewarded-video.png") });
      // Presses on the advert do not reach the game.
      await fingers.tap(195, 600);
      assert.equal((await ads(page)).screen, "video");
      await until(page, () => Module.vexlornPage.test.ads().screen === "none", null, 10000);
      await waitForPref(page, "Help", 4);
      assert.equal((await point(page, hints)).text, "4");

      // Closed early: nothing paid, now or later.
      await waitForLive(page, "Canvas/Shop/Video/VideoButton");
      await tapObject(page, fingers, "Canvas/Shop/Video/VideoButton");
      await until(page, () => Module.vexlornPage.test.ads().screen === "video");
      const { close } = await ads(page);
      await fingers.tap(close.x, close.y);
      await until(page, () => Module.vexlornPage.test.ads().screen === "none");
      await sleep(6000);
      assert.equal(await pref(page, "Help"), 4);
      assert.equal((await point(page, hints)).text, "4");
      noErrors(page);
      await context.close();
    });
});
