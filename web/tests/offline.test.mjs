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

// A server whose folder can be changed (a new version put up) and which can be switched off.
async function site(folder) {
  const state = { folder };
  const server = await serve(() => state.folder);
  servers.push(server);
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    putUp(newFolder) {
      state.folder = newFolder;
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
    // The new version: the same program with one line more, so every name that depends on the
    // script changes.
    const newApp = join(scratch, "app");
    cpSync(app, newApp, { recursive: true });
    appendFileSync(join(newApp, "vexlorn.js"), '\nvar vexlornBuildMark = "new version";\n');
    const newSite = join(scratch, "site");
    const { names, version } = packSite({ app: newApp, page: pageDir, icons, out: newSite,
      compress: false });

    const server = await site(dist);
    const context = await phone(browser);
    const page = await context.newPage();
    await openGame(page, server.url);
    const oldCopy = await offlineCopy(page);
    await page.evaluate((text) => Module.vexlornPage.test.writeStore(text),
      JSON.stringify({ version: 1, ints: { firstEntry: 1, Level: 3, Exit: 3 } }));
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
    for (const deadline = Date.now() + 20000; ;) {
      const keys = (await page.evaluate(() => caches.keys())).filter((k) =>
        k.startsWith("vexlorn-"));
      if (keys.length === 1 && keys[0] === `vexlorn-${version}`) break;
      assert.ok(Date.now() < deadline, `the new worker did not take over: caches ${keys}`);
      await sleep(100);
    }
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
});
