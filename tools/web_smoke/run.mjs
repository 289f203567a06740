// Loads the built smoke test in headless Chromium, in a phone-sized touch context, and reports
// each check the program logged. Exits non-zero unless the page ends with "VX_SMOKE PASS".
//
//   node tools/web_smoke/run.mjs [OUT]     (OUT: the folder tools/web_smoke/build.sh wrote)
//
// Chromium is found as the browser tests find it (VX_CHROMIUM or CHROMIUM, else chromium on PATH).
// A screenshot of the page is written to OUT/smoke.png.
import { existsSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
// Chromium, playwright-core (installed in web/) and the static server of the browser tests.
import { launch, serve } from "../../web/tests/browser.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const out = resolve(process.argv[2] ?? join(here, "..", "..", "build", "web-smoke"));
const timeoutMs = 30000;

async function main() {
  if (!existsSync(join(out, "index.html"))) {
    throw new Error(`${out}/index.html not found: run tools/web_smoke/build.sh first`);
  }
  const server = await serve(out);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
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
