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
// in Chromium as a phone, on a fresh start (the first-start questions) and on a start with them
// answered; each run's count is written out after the first frame and a few seconds of the
// screen left alone, the two are merged and binaryen's wasm-split keeps in the first part every
// function either ran. A function that runs only later (a tap, another level) is in the second
// part; called before that part arrived, it loads it there and then (split.js).
//
// A link without the counting program (VX_WEB_SPLIT off) is passed on whole. So is one where no
// Chromium can be started (a warning): the game works, its first download is only larger. The
// split is made again only when the program, its script or its data changed (OUT/split.key).
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import {
  copyFileSync, existsSync, mkdirSync, readFileSync, rmSync, writeFileSync,
} from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

import { packSite } from "./site.mjs";

// The features the link's wasm uses, which wasm-split has to be told (it does not read them from
// the module): globals the second part shares (the stack pointer), sign extension, and the C++
// exceptions (-fwasm-exceptions).
const features = ["--enable-mutable-globals", "--enable-sign-ext", "--enable-exception-handling"];
// How long the screen is left alone after the first frame before the count is read: the second
// part arrives about a second after the first frame over a phone's network, and what the first
// screen runs meanwhile (its animations, timers, the tilt arrows' poll) is in the first part.
const settleMs = 3000;
const answered = JSON.stringify({ version: 1, ints: { firstEntry: 1 } });

function say(text) {
  console.log(`split: ${text}`);
}

export function exportsProfile(wasm) {
  const module = new WebAssembly.Module(wasm);
  return WebAssembly.Module.exports(module).some((e) => e.name === "__write_profile");
}

function hashOf(...buffers) {
  const h = createHash("sha256");
  for (const b of buffers) h.update(createHash("sha256").update(b).digest());
  return h.digest("hex");
}

function copyProgram(app, out, wasm) {
  mkdirSync(out, { recursive: true });
  for (const name of ["vexlorn.js", "vexlorn.data"]) copyFileSync(join(app, name), join(out, name));
  copyFileSync(wasm, join(out, "vexlorn.wasm"));
}

// The counting program's runs: the page served from a quick site, opened in Chromium, the count
// read out of the program's memory after the first frame and settleMs.
async function countRuns(app, page, icons, work) {
  const { launch, openGame, phone, serve, sleep } = await import("./tests/browser.mjs");
  const site = join(work, "site");
  packSite({ app, page, icons, out: site, compress: false });
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  let browser;
  const profiles = [];
  try {
    browser = await launch();
    for (const store of [null, answered]) {
      const context = await phone(browser);
      const tab = await context.newPage();
      const errors = [];
      tab.on("pageerror", (err) => errors.push(err.message));
      await openGame(tab, url);
      if (store) {
        await tab.evaluate((text) => Module.vexlornPage.test.writeStore(text), store);
        await openGame(tab, url);
      }
      await sleep(settleMs);
      const bytes = await tab.evaluate(() => {
        // __write_profile(address, size) writes the count if it fits and returns its size.
        const write = Module.asm.__write_profile;
        const size = write(0, 0);
        const at = Module._malloc(size);
        if (write(at, size) !== size) throw new Error("the count did not fit");
        return Array.from(HEAPU8.subarray(at, at + size));
      });
      if (errors.length) throw new Error(`the page failed: ${errors.join("; ")}`);
      const file = join(work, `run-${profiles.length}.prof`);
      writeFileSync(file, Buffer.from(bytes));
      profiles.push(file);
      await context.close();
    }
  } finally {
    await browser?.close();
    server.close();
  }
  return profiles;
}

export async function splitProgram({ app, page, icons, out, wasmSplit = "wasm-split" }) {
  const counting = join(app, "vexlorn.wasm");
  const whole = join(app, "vexlorn.wasm.orig");
  const second = join(out, "vexlorn.deferred.wasm");
  const keyFile = join(out, "split.key");
  if (!exportsProfile(readFileSync(counting))) {
    copyProgram(app, out, counting);
    rmSync(second, { force: true });
    rmSync(keyFile, { force: true });
    return { split: false, why: "linked whole (VX_WEB_SPLIT off)" };
  }
  if (!existsSync(whole)) throw new Error(`${whole} is missing: the link did not finish`);
  const key = hashOf(readFileSync(whole), readFileSync(join(app, "vexlorn.js")),
    readFileSync(join(app, "vexlorn.data")), readFileSync(fileURLToPath(import.meta.url)));
  if (existsSync(keyFile) && readFileSync(keyFile, "utf8") === key && existsSync(second)) {
    return { split: true, why: "up to date" };
  }

  const work = join(out, "..", "split-work");
  rmSync(work, { recursive: true, force: true });
  mkdirSync(work, { recursive: true });
  let profiles;
  try {
    profiles = await countRuns(app, page, icons, work);
  } catch (err) {
    copyProgram(app, out, whole);
    rmSync(second, { force: true });
    rmSync(keyFile, { force: true });
    return { split: false, why: `the page could not be run to count its functions (${err.message})` };
  }
  const merged = join(work, "merged.prof");
  execFileSync(wasmSplit, ["--merge-profiles", ...profiles, "-o", merged]);
  copyProgram(app, out, whole);
  execFileSync(wasmSplit, [whole, ...features, `--profile=${merged}`,
    "-o1", join(out, "vexlorn.wasm"), "-o2", second]);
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
    if (!result.split) say(`warning: the program stays whole: ${result.why}`);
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
