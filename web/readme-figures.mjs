// Writes the web build's sizes and first-frame figures into web/README.md, between its two
// figure markers, as web/build.sh --sizes measured them.
//   node web/readme-figures.mjs README TABLE FIGURES
import { readFileSync, writeFileSync } from "node:fs";

const [readme, table, figures] = process.argv.slice(2);
const begin = "<!-- figures: written by web/build.sh --sizes -->";
const end = "<!-- end of figures -->";
const text = readFileSync(readme, "utf8");
const from = text.indexOf(begin), to = text.indexOf(end);
if (from < 0 || to < from) {
  console.error(`readme-figures: ${readme} has no "${begin}" ... "${end}" section`);
  process.exit(1);
}
const lines = table.split("\n").filter((l) => l.startsWith("|"));
const body = [
  `Measured ${new Date().toISOString().slice(0, 10)} on the build machine.`,
  "",
  ...lines,
  "",
  "```",
  figures.trim(),
  "```",
].join("\n");
writeFileSync(readme, text.slice(0, from + begin.length) + "\n" + body + "\n" + text.slice(to));
