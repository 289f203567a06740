// Loads the built smoke test in headless Chromium, in a phone-sized touch context, and reports
// each check the program logged. Exits non-zero unless the page ends with "VX_SMOKE PASS".
//
//   node web/smoke/run.mjs [OUT]     (OUT: the folder web/smoke/build.sh wrote)
//
// Chromium is taken from VX_CHROMIUM, else the first of chromium / chromium-browser on PATH.
// A screenshot of the page is written to OUT/smoke.png.
import { execFileSync } from "node:child_process";
import { createReadStream, existsSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { dirname, extname, join, normalize, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = dirname(fileURLToPath(import.meta.url));
const out = resolve(process.argv[2] ?? join(here, "..", "..", "build", "web-smoke"));
const timeoutMs = 30000;

function findChromium() {
  if (process.env.VX_CHROMIUM) return process.env.VX_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch {
      // not on PATH; try the next name
    }
  }
  throw new Error("no chromium on PATH (apt-get install chromium) and VX_CHROMIUM is not set");
}

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
};

// Serves OUT on 127.0.0.1 at a free port: .wasm and .data are fetched, which file:// forbids.
function serve(root) {
  const server = createServer((req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, "http://x").pathname));
    const file = join(root, path === "/" ? "index.html" : path);
    if (!file.startsWith(root) || !existsSync(file) || !statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream" });
    createReadStream(file).pipe(res);
  });
  return new Promise((ok) => server.listen(0, "127.0.0.1", () => ok(server)));
}

async function main() {
  if (!existsSync(join(out, "index.html"))) {
    throw new Error(`${out}/index.html not found: run web/smoke/build.sh first`);
  }
  const server = await serve(out);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: findChromium(),
    // WebGL without a GPU: Chromium's software GL.
    args: [
      "--use-angle=swiftshader",
      "--enable-unsafe-swiftshader",
      "--autoplay-policy=no-user-gesture-required",
    ],
  });
  const lines = [];
  try {
    const context = await browser.newContext({
      viewport: { width: 360, height: 640 },
      deviceScaleFactor: 2,
      isMobile: true,
      hasTouch: true,
    });
    const page = await context.newPage();
    page.on("console", (msg) => lines.push(msg.text()));
    // An uncaught error (an abort inside the program, a missing runtime function) ends the
    // wait at once instead of at the time-out.
    const crashed = new Promise((_, fail) =>
      page.on("pageerror", (err) => fail(new Error(`page error: ${err.message}`))),
    );
    const started = Date.now();
    await page.goto(url);
    const verdict = page.waitForFunction(
      () => /^VX_SMOKE (PASS|FAIL)/.test(document.title),
      null,
      { timeout: timeoutMs },
    );
    await Promise.race([verdict, crashed]);
    const elapsed = Date.now() - started;
    const title = await page.title();
    await page.screenshot({ path: join(out, "smoke.png") });
    for (const line of lines) console.log(line);
    const checks = lines.filter((l) => /^(ok|FAIL) /.test(l));
    const failed = checks.filter((l) => l.startsWith("FAIL")).length;
    console.log(`page ${url} finished in ${elapsed} ms: ${title}`);
    console.log(`screenshot: ${join(out, "smoke.png")}`);
    console.log(`${checks.length - failed} passed, ${failed} failed`);
    return title.startsWith("VX_SMOKE PASS") && failed === 0 && checks.length > 0;
  } catch (err) {
    for (const line of lines) console.log(line);
    throw err;
  } finally {
    await browser.close();
    server.close();
  }
}

main().then(
  (ok) => process.exit(ok ? 0 : 1),
  (err) => {
    console.error(`smoke run: error: ${err.message}`);
    process.exit(1);
  },
);
