// Splits the linked program in two, so that the first frame waits only for the part it runs:
//   vexlorn.wasm          what the page runs up to its first frame and a few seconds after it;
//   vexlorn.deferred.wasm the rest, fetched after the first frame (platform/web/page/split.js).
//
//   node web/split-wasm.mjs APP PAGE ICONS OUT
//     APP: the link's folder (vexlorn.js, vexlorn.data, vexlorn.wasm counting which functions run
//     and vexlorn.wasm.orig, the program itself); PAGE, ICONS: as for web/site.mjs; OUT: the
//     program's files for web/site.mjs.
//
// Which functions run is measured, not listed by hand: the counting program is served and opened
// in Chromium as a phone, on a fresh start (the first-start questions, answered by taps at once
// and after a while) and on a start with them answered before (twice); each run's count is
// written out after the first frame and a few seconds of the screen left alone, and binaryen's
// wasm-split keeps in the first part every function a run ran, and the functions the page calls
// (the exports, the handlers of its events). What the page runs while it is being closed is
// counted too (the page is told it is hidden and about to be left, and then shown again): a
// closing page cannot load the second part. A function that runs only later (another level, the
// physics) is in the second part; called before that part arrived, it loads it there and then
// (split.js).
//
// The functions the runs ran are also listed for the page's worker that compiles them ahead of
// the program (platform/web/page/warm.js), in the order they first ran: they get slots of their
// own in the function table and the list goes into a custom section of the first part.
//
// A link without the counting program (VX_WEB_SPLIT off) is passed on whole. So is one where no
// Chromium can be started (a warning): the game works, its first download is only larger. A page
// that fails in the counting runs is an error. The split is made again only when the program,
// its script, its data or the page changed (OUT/split.key; a relink alone changes none of them).
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import {
  copyFileSync, existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync,
} from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { runInNewContext } from "node:vm";
import { Worker } from "node:worker_threads";

import { packSite } from "./site.mjs";

// The features the link's wasm uses, which wasm-split has to be told (it does not read them from
// the module): globals the second part shares (the stack pointer), sign extension, the C++
// exceptions (-fwasm-exceptions), and vector instructions (a library's loops built with
// -msimd128; allowed, not required).
const features = ["--enable-mutable-globals", "--enable-sign-ext", "--enable-exception-handling",
  "--enable-simd"];
// How long the screen is left alone after the first frame before the count is read: the second
// part arrives about a second after the first frame over a phone's network, and what the first
// screen runs meanwhile (its animations, timers, the tilt arrows' poll) is in the first part.
const settleMs = 3000;
const answered = JSON.stringify({ version: 1, ints: { firstEntry: 1 } });
// The starts counted: a first visit whose player answers the first-start questions at once, one
// who answers them after a while (a tap on them must not wait for the second part), and a start
// with them answered before (twice), and once more with the first screen's pictures kept from
// the visit before (platform/web/page/pixels.js), as a returning player's start takes them.
const starts = [
  { store: null, tapAt: 0 }, { store: null, tapAt: settleMs },
  { store: answered }, { store: answered }, { store: answered, keptPixels: true },
];

function say(text) {
  console.log(`split: ${text}`);
}

export function exportsProfile(wasm) {
  const module = new WebAssembly.Module(wasm);
  return WebAssembly.Module.exports(module).some((e) => e.name === "__write_profile");
}

// Reads a wasm binary's imports, exports and function table: how many functions it imports, the
// functions it exports and the function at each table index (as the index among its own
// functions, which is what wasm-split names a function of a module without names).
export function moduleFunctions(wasm) {
  let at = 8;
  const byte = () => wasm[at++];
  const leb = () => {
    let value = 0, shift = 0, b;
    do {
      b = byte();
      value += (b & 0x7f) * 2 ** shift;
      shift += 7;
    } while (b & 0x80);
    return value;
  };
  const skipName = () => {
    const n = leb();
    at += n;
  };
  const limits = () => {
    const flags = leb();
    leb();
    if (flags & 1) leb();
  };
  let imported = 0, defined = 0;
  const exported = [], table = [];
  while (at < wasm.length) {
    const id = byte();
    const size = leb();
    const end = at + size;
    if (id === 2) {
      for (let n = leb(); n > 0; n--) {
        skipName();
        skipName();
        const kind = byte();
        if (kind === 0) {
          leb();
          imported++;
        } else if (kind === 1) {
          byte();
          limits();
        } else if (kind === 2) limits();
        else if (kind === 3) at += 2;
        else if (kind === 4) {
          byte();
          leb();
        } else throw new Error(`an import of unknown kind ${kind}`);
      }
    } else if (id === 3) {
      defined = leb();
    } else if (id === 7) {
      for (let n = leb(); n > 0; n--) {
        skipName();
        const kind = byte();
        const index = leb();
        if (kind === 0 && index >= imported) exported.push(index - imported);
      }
    } else if (id === 9) {
      // The link's one active segment: table[offset + i] = function i of the list.
      for (let n = leb(); n > 0; n--) {
        const flags = leb();
        if (flags !== 0 || byte() !== 0x41) throw new Error(`a table segment of a kind not read`);
        const offset = leb();
        if (byte() !== 0x0b) throw new Error("a table segment's offset is not a constant");
        const count = leb();
        for (let i = 0; i < count; i++) {
          const f = leb();
          table[offset + i] = f >= imported ? f - imported : undefined;
        }
      }
    }
    at = end;
  }
  return { imported, defined, exported, table };
}

// The moment each function first ran in a count: after an 8-byte hash of the module, four bytes a
// function (in the module's order), 0 for one that did not run, else its place in the order of
// first calls (1, 2, ...).
export function firstCalls(profile, defined) {
  if (profile.length !== 8 + 4 * defined) {
    throw new Error(`a count of ${(profile.length - 8) / 4} functions for a program of ${defined}`);
  }
  const at = new Map();
  for (let i = 0; i < defined; i++) {
    const t = profile.readUInt32LE(8 + 4 * i);
    if (t !== 0) at.set(i, t);
  }
  return at;
}

// The functions the counts ran, in the order they were first needed: by the earliest place any
// count gave them (then by index).
export function runOrder(counts) {
  const first = new Map();
  for (const at of counts) {
    for (const [f, t] of at) first.set(f, Math.min(first.get(f) ?? Infinity, t));
  }
  return [...first.keys()].sort((a, b) => first.get(a) - first.get(b) || a - b);
}

// The sections of a wasm binary: { id, start, end } of each one's contents.
function sections(wasm) {
  const list = [];
  let at = 8;
  while (at < wasm.length) {
    const id = wasm[at++];
    let size = 0, shift = 0, b;
    do {
      b = wasm[at++];
      size += (b & 0x7f) * 2 ** shift;
      shift += 7;
    } while (b & 0x80);
    list.push({ id, start: at, end: at + size });
    at += size;
  }
  return list;
}

function leb(value) {
  const bytes = [];
  do {
    let b = value % 128;
    value = Math.floor(value / 128);
    if (value) b |= 0x80;
    bytes.push(b);
  } while (value);
  return bytes;
}

function section(id, contents) {
  return Buffer.concat([Buffer.from([id, ...leb(contents.length)]), contents]);
}

// A reader of LEB128 numbers in `wasm` from `at`.
function reader(wasm, at) {
  const r = {
    at,
    byte: () => wasm[r.at++],
    leb: () => {
      let value = 0, shift = 0, b;
      do {
        b = wasm[r.at++];
        value += (b & 0x7f) * 2 ** shift;
        shift += 7;
      } while (b & 0x80);
      return value;
    },
  };
  return r;
}

// The parameters of each function the module defines, as wasm value types (0x7f i32, 0x7e i64,
// 0x7d f32, 0x7c f64, 0x7b v128, ...).
export function functionParams(wasm) {
  const types = [];
  let params = [];
  for (const s of sections(wasm)) {
    const r = reader(wasm, s.start);
    if (s.id === 1) {
      for (let n = r.leb(); n > 0; n--) {
        if (r.byte() !== 0x60) throw new Error("a type that is not a function's");
        const p = [];
        for (let k = r.leb(); k > 0; k--) p.push(r.byte());
        const results = r.leb();
        r.at += results;
        types.push(p);
      }
    } else if (s.id === 3) {
      params = [];
      for (let n = r.leb(); n > 0; n--) params.push(types[r.leb()]);
    }
  }
  return params;
}

// The page compiles the first part's functions ahead of the program in a worker (split.js): V8
// compiles a wasm function at its first call, on the thread that calls it, and the code is shared
// by every instance of the module in the page's process. So the worker needs to call the
// functions the start-up runs, which a page can only reach through the function table: they are
// added to the table (a copy of each, past its end: nothing already in it moves) in the order the
// counts first called them. Returns the program with the larger table and the first added slot.
export function withWarmSlots(wasm, functions, imported) {
  const list = sections(wasm);
  const table = list.filter((s) => s.id === 4);
  if (table.length !== 1) throw new Error(`${table.length} table sections`);
  const r = reader(wasm, table[0].start);
  if (r.leb() !== 1 || r.byte() !== 0x70) throw new Error("not one table of functions");
  const flags = r.leb();
  const min = r.leb();
  const max = flags & 1 ? r.leb() : undefined;
  if (r.at !== table[0].end) throw new Error("a table section of a kind not read");
  const grown = Buffer.from([1, 0x70, flags, ...leb(min + functions.length),
    ...(max === undefined ? [] : leb(max + functions.length))]);
  const segment = Buffer.from([0, 0x41, ...leb(min), 0x0b, ...leb(functions.length),
    ...functions.flatMap((f) => leb(imported + f))]);
  const elements = list.find((s) => s.id === 9);
  let elementSection;
  if (elements) {
    const e = reader(wasm, elements.start);
    const count = e.leb();
    elementSection = section(9, Buffer.concat([Buffer.from(leb(count + 1)),
      wasm.subarray(e.at, elements.end), segment]));
  } else {
    elementSection = section(9, Buffer.concat([Buffer.from([1]), segment]));
  }
  const parts = [wasm.subarray(0, 8)];
  let placed = false;
  const header = (s) => wasm.subarray(s.start - leb(s.end - s.start).length - 1, s.end);
  for (const s of list) {
    if (s.id === 4) parts.push(section(4, grown));
    else if (s.id === 9) {
      parts.push(elementSection);
      placed = true;
    } else {
      // Without an element section of its own, the new one goes before the data count, the
      // code and the data (ids 12, 10, 11).
      if (!elements && !placed && [10, 11, 12].includes(s.id)) {
        parts.push(elementSection);
        placed = true;
      }
      parts.push(header(s));
    }
  }
  return { wasm: Buffer.concat(parts), first: min };
}

// The worker's list (a custom section of the first part, read by split.js): the first added slot,
// how many follow, and which parameters are 64-bit integers (a call from JavaScript passes those as
// BigInt) where any are; a function taking a vector (which JavaScript cannot pass) is left out.
export function warmList(first, functions, params) {
  const wide = [];
  const skip = [];
  functions.forEach((f, i) => {
    const p = params[f];
    if (p.includes(0x7b)) skip.push(i);
    else if (p.includes(0x7e)) wide.push([i, p.flatMap((t, k) => (t === 0x7e ? [k] : []))]);
  });
  return { first, count: functions.length, wide, skip };
}

export function warmSection(list) {
  const name = Buffer.from("vexlorn.warm");
  return section(0, Buffer.concat([Buffer.from(leb(name.length)), name,
    Buffer.from(JSON.stringify(list))]));
}

// The worker's script of the page (platform/web/page/warm.js), as the page makes it.
export function warmScript(pageDir) {
  const context = { Module: {}, WebAssembly };
  runInNewContext(readFileSync(join(pageDir, "warm.js"), "utf8"), context);
  return context.Module.vexlornCompileAhead.script;
}

// Runs the page's worker script on `wasm` with `list` here, as the page would, and adds to the
// list's skips every call that does not end within `slowMs` (the worker's calls are all with
// zeros, in one instance, so what each does is the same on every run and in the browser). A call
// that has not ended is cut off with the worker, and the whole list runs again without it.
export async function leaveOutSlowCalls(wasm, list, script, slowMs = 50) {
  const module = new WebAssembly.Module(wasm);
  const shim = `const { parentPort } = require("node:worker_threads");
    globalThis.postMessage = (m) => parentPort.postMessage(m);
    ${script}
    parentPort.on("message", (data) => onmessage({ data }));`;
  for (;;) {
    const skip = new Set(list.skip);
    const added = await new Promise((resolve, reject) => {
      const worker = new Worker(shim, { eval: true });
      const found = [];
      let at = -1, since = performance.now(), timer;
      const finish = (value) => {
        clearInterval(timer);
        worker.terminate().then(() => resolve(value), reject);
      };
      worker.on("message", (m) => {
        const now = performance.now();
        if (at >= 0 && now - since > slowMs && !skip.has(at)) found.push(at);
        if (m.done !== undefined) finish(found);
        at = m.at;
        since = now;
      });
      worker.on("error", reject);
      // A call that has not ended: left out, and everything again.
      timer = setInterval(() => {
        if (at >= 0 && performance.now() - since > 20 * slowMs) finish([...found, at]);
      }, slowMs);
      worker.postMessage({ module, list: { ...list, every: 1 } });
    });
    if (!added.length) return list;
    list = { ...list, skip: [...skip, ...added].sort((a, b) => a - b) };
  }
}

function hashOf(...buffers) {
  const h = createHash("sha256");
  for (const b of buffers) h.update(createHash("sha256").update(b).digest());
  return h.digest("hex");
}

// The program's script and data files (vexlorn.data, the later packs) are passed on as they are.
function copyScriptAndData(app, out) {
  mkdirSync(out, { recursive: true });
  for (const name of readdirSync(app)) {
    if (name === "vexlorn.js" || name.endsWith(".data")) {
      copyFileSync(join(app, name), join(out, name));
    }
  }
}

function copyProgram(app, out, wasm) {
  copyScriptAndData(app, out);
  copyFileSync(wasm, join(out, "vexlorn.wasm"));
}

// In the page: the events of a phone turned or its keyboard shown (resize), of the page losing
// and regaining focus, hidden and about to be closed, then shown again.
function leaveAndComeBack() {
  window.dispatchEvent(new Event("resize"));
  window.dispatchEvent(new FocusEvent("blur"));
  window.dispatchEvent(new FocusEvent("focus"));
  const visible = (shown) => {
    Object.defineProperty(document, "visibilityState", { value: shown ? "visible" : "hidden",
      configurable: true });
    Object.defineProperty(document, "hidden", { value: !shown, configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  };
  visible(false);
  window.dispatchEvent(new Event("pagehide"));
  window.dispatchEvent(new Event("beforeunload", { cancelable: true }));
  visible(true);
  delete document.visibilityState;
  delete document.hidden;
}

// The counting program's runs: the page served from a quick site, opened in Chromium, the count
// read out of the program's memory after the first frame and settleMs.
async function countRuns(app, page, icons, work) {
  const noBrowser = (err) => Object.assign(new Error(err.message), { noBrowser: true });
  let tools;
  try {
    tools = await import("./tests/browser.mjs");
  } catch (err) {
    throw noBrowser(err);
  }
  const { Fingers, launch, openGame, passFirstStart, phone, serve, sleep } = tools;
  const site = join(work, "site");
  packSite({ app, page, icons, out: site, compress: false });
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  let browser;
  const runs = { profiles: [], handlers: new Set() };
  try {
    browser = await launch().catch((err) => {
      throw noBrowser(err);
    });
    // Each start twice: what runs can differ a little between runs (timing), and the union of
    // two is steadier from one build to the next.
    for (const { store, tapAt, keptPixels } of starts) {
      const context = await phone(browser);
      const tab = await context.newPage();
      // The later packs (pictures, sounds; later.js) are held back: they come after the second
      // part on the page, so what their arrival runs belongs to it.
      await tab.route(/\/vexlorn-(pictures|sounds)\.[0-9a-f]{12}\.data$/, () => {});
      const errors = [];
      tab.on("pageerror", (err) => errors.push(err.message));
      await openGame(tab, url);
      if (store) {
        await tab.evaluate((text) => Module.vexlornPage.test.writeStore(text), store);
        if (keptPixels) {
          // The answered start's pictures are kept from a start with the same store.
          await openGame(tab, url);
          await tab.waitForFunction(() => Module.vexlornPixels.stats.saved > 0, null,
            { timeout: 20000 });
        }
        await openGame(tab, url);
        if (keptPixels) {
          const found = await tab.evaluate(() => Module.vexlornPixels.stats.found);
          if (!found) throw new Error("the start with kept pictures found none");
        }
      } else {
        await sleep(tapAt);
        await passFirstStart(tab, await Fingers.of(tab));
      }
      await sleep(settleMs);
      // What runs while the page is being closed cannot load the second part (a page going away
      // may not fetch synchronously), and a resize may come before the first frame: the page is
      // resized, told it is hidden and about to be left, without leaving it, so that the
      // program's handlers of these run here and are counted.
      await tab.evaluate(leaveAndComeBack);
      await sleep(500);
      const run = await tab.evaluate(() => {
        // __write_profile(address, size) writes the count if it fits and returns its size.
        const write = Module.asm.__write_profile;
        const size = write(0, 0);
        const at = Module._malloc(size);
        if (write(at, size) !== size) throw new Error("the count did not fit");
        // The program's handlers of the page's events (resize, touches, keys, focus, ...), by
        // their table index: the browser calls them whenever the event comes.
        const handlers = JSEvents.eventHandlers.map((h) => h.callbackfunc);
        return { bytes: Array.from(HEAPU8.subarray(at, at + size)), handlers };
      });
      if (errors.length) throw new Error(`the page failed: ${errors.join("; ")}`);
      const file = join(work, `run-${runs.profiles.length}.prof`);
      writeFileSync(file, Buffer.from(run.bytes));
      runs.profiles.push(file);
      for (const h of run.handlers) runs.handlers.add(h);
      await context.close();
    }
  } finally {
    await browser?.close();
    server.close();
  }
  return runs;
}

export async function splitProgram({ app, page, icons, out, wasmSplit = "wasm-split" }) {
  const counting = join(app, "vexlorn.wasm");
  const whole = join(app, "vexlorn.wasm.orig");
  const second = join(out, "vexlorn.deferred.wasm");
  const keyFile = join(out, "split.key");
  if (!exportsProfile(readFileSync(counting))) {
    copyProgram(app, out, counting);
    for (const stale of [second, keyFile, join(out, "count")]) {
      rmSync(stale, { recursive: true, force: true });
    }
    return { split: false, chosen: true, why: "linked whole (VX_WEB_SPLIT off)" };
  }
  if (!existsSync(whole)) throw new Error(`${whole} is missing: the link did not finish`);
  // emscripten's file packager writes a new random package_uuid into the script on every link;
  // the split does not depend on it.
  const script = readFileSync(join(app, "vexlorn.js"), "utf8")
    .replace(/"package_uuid":"[^"]*"/g, '"package_uuid":""');
  const key = hashOf(readFileSync(whole), Buffer.from(script),
    readFileSync(join(app, "vexlorn.data")), readFileSync(join(page, "index.html")),
    readFileSync(fileURLToPath(import.meta.url)));
  if (existsSync(keyFile) && readFileSync(keyFile, "utf8") === key && existsSync(second)) {
    copyScriptAndData(app, out);
    return { split: true, why: "up to date" };
  }

  const work = join(out, "count"); // the runs' site, counts and the list of kept functions
  rmSync(work, { recursive: true, force: true });
  mkdirSync(work, { recursive: true });
  let runs;
  try {
    runs = await countRuns(app, page, icons, work);
  } catch (err) {
    // Only a machine without the browser leaves the program whole; a page that fails is an error.
    if (!err.noBrowser) throw err;
    copyProgram(app, out, whole);
    rmSync(second, { force: true });
    rmSync(keyFile, { force: true });
    return { split: false, why: `no browser to count the functions in (${err.message})` };
  }
  // The first part keeps what any run ran and every function the page may call at any time,
  // also before the first frame or while it is being closed: the exports (main, the page's hooks,
  // the runtime's stack and memory helpers) and the handlers of the page's events.
  const program = readFileSync(whole);
  const { imported, defined, exported, table } = moduleFunctions(program);
  const keep = new Set(exported);
  for (const index of runs.handlers) {
    if (table[index] === undefined) throw new Error(`no function at table index ${index}`);
    keep.add(table[index]);
  }
  const order = runOrder(runs.profiles.map((file) => firstCalls(readFileSync(file), defined)));
  for (const f of order) keep.add(f);
  const keepFile = join(work, "keep.txt");
  writeFileSync(keepFile, [...keep].sort((a, b) => a - b).join("\n") + "\n");
  const warm = withWarmSlots(program, order, imported);
  const warmFile = join(work, "vexlorn.warm.wasm");
  writeFileSync(warmFile, warm.wasm);
  copyScriptAndData(app, out);
  const first = join(out, "vexlorn.wasm");
  execFileSync(wasmSplit, [warmFile, ...features, `--keep-funcs=@${keepFile}`,
    "-o1", first, "-o2", second]);
  // The added slots must still hold the first part's own functions after the split.
  const split = readFileSync(first);
  const slots = moduleFunctions(split).table.slice(warm.first, warm.first + order.length);
  if (slots.length !== order.length || slots.some((f) => f === undefined)) {
    throw new Error("the split moved the slots of the functions to compile ahead");
  }
  const list = await leaveOutSlowCalls(split, warmList(warm.first, order, functionParams(program)),
    warmScript(page));
  writeFileSync(first, Buffer.concat([split, warmSection(list)]));
  writeFileSync(keyFile, key);
  return { split: true, why: "split by the functions the first frame ran" };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [app, page, icons, out] = process.argv.slice(2);
  if (!out) {
    console.error("usage: node web/split-wasm.mjs APP PAGE ICONS OUT");
    process.exit(2);
  }
  try {
    const result = await splitProgram({ app, page, icons, out,
      wasmSplit: process.env.VX_WASM_SPLIT || "wasm-split" });
    if (!result.split) say(`${result.chosen ? "" : "warning: "}the program stays whole: ${result.why}`);
    else {
      const size = (name) => readFileSync(join(out, name)).length;
      say(`${result.why}: first part ${size("vexlorn.wasm")} bytes, second part ` +
        `${size("vexlorn.deferred.wasm")} bytes`);
    }
  } catch (err) {
    console.error(`split: error: ${err.message}`);
    process.exit(1);
  }
}
