// The web build as an installed phone app: after one visit it plays with no network at all, a new
// version put up on the server replaces the old one at the next visit, and the player's progress
// (IndexedDB) survives both. Each test has its own server, so it can be switched off or switched
// to another version of the site.
//
//   node --test web/tests/      (after web/build.sh)
import assert from "node:assert/strict";
import { appendFileSync, cpSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";

import { packSite } from "../site.mjs";
import {
  Fingers, dist, launch, openGame, passFirstStart, phone, point, pref, serve, sleep, until,
} from "./browser.mjs";

const root = resolve(fileURLToPath(new URL("../..", import.meta.url)));
// The program as web/split-wasm.mjs passes it to the site (in two parts where it was split).
const app = join(dist, "..", "program");
const icons = join(root, "build", "web-tools", "assets", "icons");
const pageDir = join(root, "platform", "web", "page");

let browser, scratch;
const servers = [];

before(async () => {
  browser = await launch();
  scratch = mkdtempSync(join(tmpdir(), "vexlorn-site-"));
});

after(async () => {
  for (const server of servers) {
    server.closeAllConnections();
    if (server.listening) server.close();
  }
  await browser?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

// A server whose folder can be changed (a new version put up) and which can be switched off. Its
// page ("/", what the service worker asks to learn the network's build) can be held back until
// released, or answered with a server error.
async function site(folder) {
  const state = { folder, page: "served", release: null, held: null };
  const server = await serve(() => state.folder);
  servers.push(server);
  const [files] = server.listeners("request");
  server.removeAllListeners("request");
  server.on("request", async (req, res) => {
    if (new URL(req.url, "http://x").pathname === "/") {
      if (state.page === "failing") return void res.writeHead(500).end();
      await state.held;
    }
    files(req, res);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    putUp(newFolder) {
      state.folder = newFolder;
    },
    // "served", "held" (until set back to "served") or "failing".
    page(how) {
      if (how === "held" && !state.held) state.held = new Promise((ok) => (state.release = ok));
      if (how !== "held" && state.release) {
        state.release();
        state.held = state.release = null;
      }
      state.page = how;
    },
    switchOff() {
      if (server.listening) server.close();
      server.closeAllConnections();
    },
  };
}

// Waits until the service worker controls the page and returns its caches: name -> cached paths.
// (The worker's caches are named vexlorn-*; the page's own, vx-pixels, is no part of the copy.)
async function offlineCopy(page) {
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((ok) => navigator.serviceWorker.addEventListener("controllerchange", ok,
        { once: true }));
    }
    const copy = {};
    for (const name of await caches.keys()) {
      if (!name.startsWith("vexlorn-")) continue;
      const cache = await caches.open(name);
      copy[name] = (await cache.keys()).map((r) => new URL(r.url).pathname).sort();
    }
    return copy;
  });
}

// What the worker must keep: the page and every file whose name carries its hash.
function expectedCopy(folder) {
  const hashed = readdirSync(folder).filter((n) => /\.[0-9a-f]{12}\.[a-z0-9]+$/.test(n));
  return ["/", ...hashed.map((n) => `/${n}`)].sort();
}

async function offline(context, server) {
  server.switchOff();
  await context.setOffline(true);
}

function noErrors(page) {
  const programErrors = page.vxLog.filter((line) => /\berror\b/i.test(line));
  assert.deepEqual([...page.vxErrors, ...programErrors], []);
}

// A new version of the site: the same program with one line more, so every name that depends on
// the script changes.
function newVersion(name) {
  const newApp = join(scratch, `${name}-app`);
  cpSync(app, newApp, { recursive: true });
  appendFileSync(join(newApp, "vexlorn.js"), '\nvar vexlornBuildMark = "new version";\n');
  const newSite = join(scratch, `${name}-site`);
  return { newSite, ...packSite({ app: newApp, page: pageDir, icons, out: newSite,
    compress: false }) };
}

async function newVersionTakesOver(page, version) {
  for (const deadline = Date.now() + 20000; ;) {
    const keys = (await page.evaluate(() => caches.keys())).filter((k) =>
      k.startsWith("vexlorn-"));
    if (keys.length === 1 && keys[0] === `vexlorn-${version}`) return;
    assert.ok(Date.now() < deadline, `the new worker did not take over: caches ${keys}`);
    await sleep(100);
  }
}

const progress = JSON.stringify({ version: 1, ints: { firstEntry: 1, Level: 3, Exit: 3 } });

describe("the game as an installed app", () => {
  test("is installable: the manifest, its icons at 192 and 512 px, a service worker", async () => {
    const server = await site(dist);
    const context = await phone(browser);
    const page = await context.newPage();
    await openGame(page, server.url);
    await offlineCopy(page);
    const cdp = await context.newCDPSession(page);
    const { errors } = await cdp.send("Page.getAppManifest");
    assert.deepEqual(errors, []);
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    // A test's browser context is an incognito one, which Chromium never installs from; any
    // other reason is the page's.
    assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== "in-incognito"), []);
    const manifest = await page.evaluate(async () =>
      (await fetch(document.querySelector("link[rel=manifest]").href)).json());
    assert.equal(manifest.name, "Vexlorn");
    assert.equal(manifest.orientation, "portrait");
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    assert.deepEqual(manifest.icons.map((i) => i.sizes), ["192x192", "512x512"]);
    // Each icon is a PNG of its size with the card drawn on the background colour.
    for (const icon of manifest.icons) {
      const look = await page.evaluate(async (src) => {
        const bitmap = await createImageBitmap(await (await fetch(src)).blob());
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const g = canvas.getContext("2d");
        g.drawImage(bitmap, 0, 0);
        const at = (x, y) => [...g.getImageData(x, y, 1, 1).data];
        return { w: bitmap.width, h: bitmap.height, corner: at(1, 1),
          card: at(Math.round(bitmap.width * 0.2), Math.round(bitmap.height * 0.5)) };
      }, icon.src);
      const side = Number(icon.sizes.split("x")[0]);
      assert.deepEqual([look.w, look.h], [side, side]);
      assert.deepEqual(look.corner, [0xf2, 0xed, 0xe0, 255], `${icon.src}: background`);
      assert.deepEqual(look.card, [255, 255, 255, 255], `${icon.src}: the card`);
    }
    noErrors(page);
    await context.close();
    server.switchOff();
  });

  test("after one visit it plays with no network: level 0 won offline, the progress kept",
    async () => {
      const server = await site(dist);
      const context = await phone(browser);
      const page = await context.newPage();
      await openGame(page, server.url);
      const fingers = await Fingers.of(page);
      await passFirstStart(page, fingers);
      await page.evaluate(() => Module.vexlornPage.test.storeSynced());
      assert.deepEqual(Object.values(await offlineCopy(page)), [expectedCopy(dist)]);

      await offline(context, server);
      await openGame(page, server.url);
      // The sounds too come from the offline copy: the music plays.
      await until(page, () => ["in", "failed"].includes(Module.vexlornPage.test.sounds().pack));
      assert.deepEqual(await page.evaluate(() => Module.vexlornPage.test.sounds()),
        { loop: true, output: "mixer", pack: "in", error: null });
      const answer = await page.evaluate(() => Module.vexlornPage.test.withComponent("Lot"));
      assert.ok(answer.length && answer[0].path.startsWith("Levels/0/"), JSON.stringify(answer));
      const p = await point(page, answer[0].path);
      await fingers.tap(p.x, p.y);
      await until(page, () => Module.vexlornPage.test.pref("Level") === 1);
      await page.evaluate(() => Module.vexlornPage.test.storeSynced());

      await openGame(page, server.url);
      assert.equal(await pref(page, "Level"), 1);
      assert.equal((await point(page, "Levels/1")).live, true);
      noErrors(page);
      await context.close();
    });

  test("a new version replaces the old at the next visit, and the progress stays", async () => {
    const { newSite, names, version } = newVersion("update");

    const server = await site(dist);
    const context = await phone(browser);
    const page = await context.newPage();
    await openGame(page, server.url);
    const oldCopy = await offlineCopy(page);
    await page.evaluate((text) => Module.vexlornPage.test.writeStore(text), progress);
    await page.evaluate(() => Module.vexlornPage.test.storeSynced());

    server.putUp(newSite);
    await openGame(page, server.url);
    assert.equal(await page.evaluate(() => window.vexlornBuildMark), "new version");
    const loaded = await page.evaluate(() =>
      performance.getEntriesByType("resource").map((e) => new URL(e.name).pathname.slice(1)));
    for (const name of ["vexlorn.js", "vexlorn.wasm", "vexlorn.data"]) {
      assert.ok(loaded.includes(names[name]), `${names[name]} not loaded: ${loaded.join(" ")}`);
    }
    assert.equal(await pref(page, "Level"), 3);

    // The new worker takes over and drops the old version's cache.
    await newVersionTakesOver(page, version);
    assert.notDeepEqual(Object.keys(oldCopy), [`vexlorn-${version}`]);
    assert.deepEqual(await offlineCopy(page), { [`vexlorn-${version}`]: expectedCopy(newSite) });

    // And the new version is what plays offline.
    await offline(context, server);
    await openGame(page, server.url);
    assert.equal(await page.evaluate(() => window.vexlornBuildMark), "new version");
    assert.equal(await pref(page, "Level"), 3);
    assert.equal((await point(page, "Levels/3")).live, true);
    noErrors(page);
    await context.close();
  });

  // The page comes from the cache at once and the network's build is learnt beside it. Where that
  // answer comes only once the program runs, or never, the build that started plays on whole
  // (nothing loads again under the player, its files stay at hand although the server has only
  // the new version's), and the next visit online is the new version, with the progress.
  for (const { how, page: served } of [
    { how: "comes only after the start", page: "held" },
    { how: "fails", page: "failing" },
  ]) {
    test(`when the answer about a new version ${how}, the old build plays on, the next visit ` +
      "is the new one", async () => {
      const { newSite, version } = newVersion(served);
      const server = await site(dist);
      const context = await phone(browser);
      const page = await context.newPage();
      await openGame(page, server.url);
      await offlineCopy(page);
      await page.evaluate((text) => Module.vexlornPage.test.writeStore(text), progress);

      server.putUp(newSite);
      server.page(served);
      await openGame(page, server.url);
      const oldScript = await page.evaluate(() => {
        window.vxStillHere = true;
        window.vxWorkerChanged = false;
        navigator.serviceWorker.addEventListener("controllerchange", () => {
          window.vxWorkerChanged = true;
        });
        return document.querySelector("script[src]").src;
      });
      const fresh = () => page.evaluate(() => Module.vexlornPage.test.fresh());
      if (served === "held") {
        assert.equal((await fresh()).state, "asking");
        server.page("served");
        await until(page, () => Module.vexlornPage.test.fresh().state !== "asking");
        assert.equal((await fresh()).state, "next visit");
        // The new worker takes over this page, which still finds its build's files.
        await until(page, () => window.vxWorkerChanged &&
          navigator.serviceWorker.controller.state === "activated", undefined, 20000);
      } else {
        await until(page, () => Module.vexlornPage.test.fresh().state !== "asking");
        assert.equal((await fresh()).state, "unknown");
        server.page("served");
      }
      assert.equal(await page.evaluate(() => window.vxStillHere), true);
      assert.equal(await page.evaluate(() => window.vexlornBuildMark), undefined);
      assert.equal(await pref(page, "Level"), 3);
      const status = (src) => fetch(src, { cache: "no-store" }).then((r) => r.status);
      assert.equal(await page.evaluate(status, oldScript), 200);
      await until(page, () => ["in", "failed"].includes(Module.vexlornPage.test.sounds().pack));
      assert.equal(await page.evaluate(() => Module.vexlornPage.test.sounds().pack), "in");

      await openGame(page, server.url);
      assert.equal(await page.evaluate(() => window.vexlornBuildMark), "new version");
      assert.equal(await pref(page, "Level"), 3);
      assert.equal((await point(page, "Levels/3")).live, true);
      await newVersionTakesOver(page, version);
      noErrors(page);
      await context.close();
      server.switchOff();
    });
  }
});
