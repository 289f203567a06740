// Figures of the web build in Debian's Chromium, phone-sized (printed, not asserted):
//   - the first frame over a phone's network: Chromium's network emulation at 1.6 Mbit/s down,
//     750 kbit/s up and 150 ms round trip, and its CPU slowed 4 times; a first visit (nothing
//     cached) and a repeat visit (the service worker's copy; the worker stopped first, as a
//     returning player's has, and its own requests, the page from the network, under the same
//     emulation), of a player who answered the first-start questions on the first visit, and
//     (printed too) of one who left them open;
//   - where the time before the first frame goes: the start-up's phases (the page's
//     "vexlorn:*" performance marks, with the arrival of the program's files), median over runs;
//   - the first frame on this machine's own connection;
//   - the game's part of a frame (events, logic, drawing calls) of every built level, and of the
//     busiest of them by that measured cost, at length.
//
//   node web/tests/figures.mjs          (after web/build.sh; web/build.sh --sizes runs it)
//   node web/tests/figures.mjs --start  only the start-up figures (no frame costs)
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import {
  Fingers, launch, openGame, passFirstStart, phone, serve, dist, sleep,
} from "./browser.mjs";

const levelsDir = join(dist, "..", "..", "..", "content", "levels");
const phoneNetwork = {
  offline: false,
  latency: 150,
  downloadThroughput: (1.6e6 / 8),
  uploadThroughput: (750e3 / 8),
};
const slowerCpu = 4;
const startOnly = process.argv.includes("--start");

// Levels whose content is built (an unbuilt one holds only its placeholder picture).
function builtLevels() {
  const levels = [];
  for (const file of readdirSync(levelsDir)) {
    const doc = JSON.parse(readFileSync(join(levelsDir, file), "utf8"));
    const root = doc.objects[0];
    const kids = root?.children ?? [];
    if (kids.length === 1 && kids[0].name === "Placeholder") continue;
    levels.push(Number(file.replace(".json", "")));
  }
  return levels.sort((a, b) => a - b);
}

function median(values) {
  const v = [...values].sort((a, b) => a - b);
  return { mid: v[Math.floor(v.length / 2)], lo: v[0], hi: v[v.length - 1] };
}
const ms = (x) => `${x.toFixed(0)} ms`;
const range = (m) => `${ms(m.mid)} (median; ${m.lo.toFixed(0)}-${m.hi.toFixed(0)})`;

// The emulation for the page, and for its service worker when one is running (a running worker's
// fetches go through its own target; a worker the page's navigation starts fetches under the
// page's emulation: the page then arrives one round trip after navigation, as measured).
async function emulatePhone(browser, page, origin) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", phoneNetwork);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: slowerCpu });
  const b = await browser.newBrowserCDPSession();
  const { targetInfos } = await b.send("Target.getTargets");
  for (const t of targetInfos) {
    if (t.type !== "service_worker" || !t.url.startsWith(origin)) continue;
    const { sessionId } = await b.send("Target.attachToTarget", { targetId: t.targetId,
      flatten: false });
    let id = 0;
    for (const [method, params] of [["Network.enable", {}],
      ["Network.emulateNetworkConditions", phoneNetwork]]) {
      await b.send("Target.sendMessageToTarget", { sessionId,
        message: JSON.stringify({ id: ++id, method, params }) });
    }
  }
  return { cdp, b };
}

// Opens the game and resolves once it has shown its first frame, without running anything in the
// page before then: Playwright's waitForFunction injects its own script (about 50 ms of the page's
// thread at 4x) and polls, both in the middle of the start-up being measured. The page is watched
// through the debugging protocol instead: a mark observer added before the page's own scripts
// calls a binding at "vexlorn:first-frame".
// `slower` is the CPU emulation's factor: Chromium slows only the page's thread by it, so the page's
// compile-ahead worker is told to run as slowly itself (platform/web/page/warm.js).
async function openTimed(page, url, slower = 1) {
  const cdp = await page.context().newCDPSession(page);
  const binding = "vexlornFiguresFirstFrame";
  await cdp.send("Page.enable");
  await cdp.send("Runtime.enable");
  await cdp.send("Runtime.addBinding", { name: binding });
  await cdp.send("Page.addScriptToEvaluateOnNewDocument", {
    source: `var vexlornFiguresSlowerCpu = ${slower};
    new PerformanceObserver(function (list) {
      list.getEntries().forEach(function (e) {
        if (e.name === "vexlorn:first-frame") ${binding}("");
      });
    }).observe({ entryTypes: ["mark"] });`,
  });
  let timer;
  const shown = new Promise((ok, fail) => {
    cdp.on("Runtime.bindingCalled", (e) => {
      if (e.name === binding) ok();
    });
    timer = setTimeout(() => fail(new Error(`${url}: no first frame in 30 s`)), 30000);
  });
  try {
    await page.goto(url, { waitUntil: "commit" });
    await shown;
  } finally {
    clearTimeout(timer);
    await cdp.detach();
  }
}

async function firstFrame(page) {
  return page.evaluate(() => Module.vexlornPage.test.firstFrameMs());
}

// The start-up's moments in ms after navigation: the page's marks, and when each of the
// program's files had arrived.
async function startPhases(page) {
  return page.evaluate(() => {
    const at = {};
    for (const r of performance.getEntriesByType("resource")) {
      const path = new URL(r.name).pathname;
      const kind = /\.(js|wasm|data)$/.exec(path);
      const pack = /\/vexlorn-(pictures|sounds)\./.exec(path);
      const part = /\/vexlorn\.deferred\./.test(path) ? "second part" : kind?.[1];
      if (kind) at[`${pack ? pack[1] : part} in`] = r.responseEnd;
    }
    for (const m of performance.getEntriesByType("mark")) {
      if (m.name.startsWith("vexlorn:")) at[m.name.slice(8)] = m.startTime;
    }
    return at;
  });
}

// "name at (+since the one before)" for each moment, in the order they came, median over runs.
function phaseLine(runs) {
  const names = Object.keys(runs[0]).filter((n) => runs.every((r) => n in r));
  const mids = names.map((n) => ({ n, t: median(runs.map((r) => r[n])).mid }));
  mids.sort((a, b) => a.t - b.t);
  return mids.map((m, i) => `${m.n} ${m.t.toFixed(0)} (+${(m.t - (i ? mids[i - 1].t : 0))
    .toFixed(0)})`).join(", ");
}

// A returning player's service worker has stopped since their last visit (the browser stops an
// idle one within a minute): the repeat visit starts it, as theirs does. The page is the next
// visit's, still on about:blank; resolves once no worker of the site runs.
async function stopServiceWorkers(browser, page, origin) {
  const cdp = await page.context().newCDPSession(page);
  const b = await browser.newBrowserCDPSession();
  try {
    await cdp.send("ServiceWorker.enable");
    await cdp.send("ServiceWorker.stopAllWorkers");
    for (let i = 0; ; i++) {
      const { targetInfos } = await b.send("Target.getTargets");
      if (!targetInfos.some((t) => t.type === "service_worker" && t.url.startsWith(origin))) break;
      if (i === 50) throw new Error("the service worker does not stop");
      await sleep(100);
    }
  } finally {
    await cdp.detach();
    await b.detach();
  }
}

async function waitForOfflineCopy(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((ok) => navigator.serviceWorker.addEventListener("controllerchange", ok,
        { once: true }));
    }
  });
}

const server = await serve(dist);
const origin = `http://127.0.0.1:${server.address().port}`;
const url = `${origin}/`;
const browser = await launch();
try {
  // Over a phone's network: a first visit in a fresh phone, then a repeat visit from its cache.
  // A returning player answered the first-start questions (age, terms) on the first visit, so the
  // repeat visit they meet starts without them: in one phone the questions are answered with taps
  // on the first visit; in another they are left open, and its repeat visit shows them again
  // (printed too, so that case is not hidden). Both phones' first visits count as first visits.
  const first = [], firstPhases = [];
  const repeat = { answered: [], open: [] }, repeatPhases = { answered: [], open: [] };
  for (let i = 0; i < 3; i++) {
    for (const kind of ["answered", "open"]) {
      const context = await phone(browser);
      const page = await context.newPage();
      await page.goto("about:blank");
      await emulatePhone(browser, page, origin);
      await openTimed(page, url, slowerCpu);
      first.push(await firstFrame(page));
      // The packs fetched after the first frame have come (their arrivals are phases too).
      await page.waitForFunction(() => typeof Module.vexlornPage.test.sounds !== "function" ||
        ["in", "failed"].includes(Module.vexlornPage.test.sounds().pack), null, { timeout: 60000 });
      firstPhases.push(await startPhases(page));
      if (kind === "answered") {
        await passFirstStart(page, await Fingers.of(page));
        await page.evaluate(() => Module.vexlornPage.test.storeSynced());
      }
      await waitForOfflineCopy(page);
      await sleep(1000); // the worker's copy finished
      const reloaded = await context.newPage();
      await page.close();
      await reloaded.goto("about:blank");
      await stopServiceWorkers(browser, reloaded, origin);
      await emulatePhone(browser, reloaded, origin);
      await openTimed(reloaded, url, slowerCpu);
      repeat[kind].push(await firstFrame(reloaded));
      repeatPhases[kind].push(await startPhases(reloaded));
      const asked = await reloaded.evaluate(() => Module.vexlornPage.test.pref("firstEntry"));
      if ((asked === 1) !== (kind === "answered")) {
        throw new Error(`repeat visit (${kind}): firstEntry is ${asked}`);
      }
      await context.close();
    }
  }
  console.log(`phone network (1.6 Mbit/s, 150 ms round trip, CPU 4x slower): first frame ` +
    `${range(median(first))} on a first visit, ${range(median(repeat.answered))} on a repeat ` +
    "visit (first-start questions answered on the first visit) (goals 3000 ms and 1000 ms)");
  console.log(`  repeat visit, first-start questions still open: ${range(median(repeat.open))}`);
  console.log(`  first visit, ms after navigation: ${phaseLine(firstPhases)}`);
  console.log(`  repeat visit, ms after navigation: ${phaseLine(repeatPhases.answered)}`);
  console.log(`  repeat visit, questions open, ms after navigation: ` +
    phaseLine(repeatPhases.open));

  const local = [], localPhases = [];
  for (let i = 0; i < 5; i++) {
    const context = await phone(browser);
    const page = await context.newPage();
    await openTimed(page, url);
    local.push(await firstFrame(page));
    localPhases.push(await startPhases(page));
    await context.close();
  }
  console.log(`this machine's connection: first frame ${range(median(local))} after navigation`);
  console.log(`  ms after navigation: ${phaseLine(localPhases)}`);

  if (!startOnly) {
    // Every built level's frame cost, then the costliest one at length.
    const context = await phone(browser);
    const page = await context.newPage();
    await openGame(page, url);
    // The level files the start left are built one a frame once the second part is in: those
    // frames are the start's, not the level's, so a level is timed only once all are in.
    const allBuilt = () => page.waitForFunction(() => Module.vexlornPage.test.contentLeft() === 0,
      null, { timeout: 60000 });
    const measure = async (level, settleMs, forMs) => {
      await page.evaluate((text) => Module.vexlornPage.test.writeStore(text),
        JSON.stringify({ version: 1, ints: { firstEntry: 1, Level: level, Exit: level } }));
      await page.evaluate(() => Module.vexlornPage.test.storeSynced());
      await openGame(page, url);
      await allBuilt();
      await sleep(settleMs);
      await page.evaluate(() => Module.vexlornPage.test.resetFrameStats());
      await sleep(forMs);
      return page.evaluate(() => Module.vexlornPage.test.frameStats());
    };
    const costs = [];
    for (const level of builtLevels()) costs.push({ level, ...(await measure(level, 300, 700)) });
    costs.sort((a, b) => b.meanMs - a.meanMs);
    console.log(`built levels by the game's part of a frame (mean): ` +
      costs.slice(0, 5).map((c) => `${c.level} ${c.meanMs.toFixed(2)} ms`).join(", ") +
      ` ... ${costs.length} levels, cheapest ${costs.at(-1).level} ${costs.at(-1).meanMs.toFixed(2)} ms`);
    const busiest = costs[0].level;
    const s = await measure(busiest, 500, 3000);
    console.log(`busiest level ${busiest}: ${s.frames} frames in 3 s, game part of a frame ` +
      `${s.meanMs.toFixed(2)} ms mean, ${s.p95Ms.toFixed(2)} ms p95, ${s.maxMs.toFixed(2)} ms max`);
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
