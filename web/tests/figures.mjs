// Figures of the web build in Debian's Chromium, phone-sized: time from navigation to the first
// drawn frame (median of five fresh loads), and the game's part of a frame (events, game logic,
// drawing calls) on the busiest level: the built level with the most objects.
//
//   node web/tests/figures.mjs      (after web/build.sh)
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { launch, openGame, phone, serve, dist, sleep } from "./browser.mjs";

const levelsDir = join(dist, "..", "..", "..", "content", "levels");

function countObjects(node) {
  return (node.children ?? []).reduce((n, c) => n + countObjects(c), 1);
}
function busiestLevel() {
  let best = null;
  for (const file of readdirSync(levelsDir)) {
    const doc = JSON.parse(readFileSync(join(levelsDir, file), "utf8"));
    const n = doc.objects.reduce((sum, o) => sum + countObjects(o), 0);
    const level = Number(file.replace(".json", ""));
    if (!best || n > best.objects) best = { level, objects: n };
  }
  return best;
}

const server = await serve(dist);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch();
try {
  const firsts = [];
  for (let i = 0; i < 5; i++) {
    const context = await phone(browser);
    const page = await context.newPage();
    await openGame(page, url);
    firsts.push(await page.evaluate(() => Module.vexlornPage.test.firstFrameMs()));
    await context.close();
  }
  firsts.sort((a, b) => a - b);
  console.log(`first frame: ${firsts[2].toFixed(0)} ms after navigation (median of 5; ` +
    `${firsts[0].toFixed(0)}-${firsts[4].toFixed(0)})`);

  const busiest = busiestLevel();
  const context = await phone(browser);
  const page = await context.newPage();
  await openGame(page, url);
  await page.evaluate((text) => Module.vexlornPage.test.writeStore(text),
    JSON.stringify({ version: 1, ints: { Level: busiest.level, Exit: busiest.level } }));
  await openGame(page, url);
  await sleep(500);
  await page.evaluate(() => Module.vexlornPage.test.resetFrameStats());
  await sleep(3000);
  const s = await page.evaluate(() => Module.vexlornPage.test.frameStats());
  console.log(`busiest level ${busiest.level} (${busiest.objects} objects): ${s.frames} frames, ` +
    `game part of a frame ${s.meanMs.toFixed(2)} ms mean, ${s.p95Ms.toFixed(2)} ms p95, ` +
    `${s.maxMs.toFixed(2)} ms max`);
  await context.close();
} finally {
  await browser.close();
  server.close();
}
