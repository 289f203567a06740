// Gathers what the web build packs into vexlorn.data, laid out as the program reads it:
//   content/   the scene files, texts and lists, and of our own art the pictures the first
//              screens draw
//   twemoji/   the Twemoji pictures the first screens draw (SVG: drawn sharp at every size)
//   fonts/     Comfortaa with the letters of the game's texts (cut down where fontTools is); the
//              rest of its letters and DejaVu Sans, for letters Comfortaa lacks, come later
// and writes the two packs the page fetches once the first frame is drawn (later.js), into PACKS:
//   vexlorn-pictures.data  the other pictures in use (content/art/..., twemoji/...)
//   vexlorn-sounds.data    the game's sounds (sounds/); long ones as Ogg Vorbis when sox can
//                          encode it
//
//   node web/stage-assets.mjs ROOT STAGE SOUNDS PACKS
//
// The first screens are the first-start questions over level 0 and level 0: the pictures that
// level 0's file, a script outside levels/ or an object of the main scene file active at the start
// names. A pack is
// one file: a 4-byte little-endian length, that many bytes of JSON listing the files
// ([["/sounds/tap.wav", size], ...]), then the files' bytes one after another in that order.
//
// A picture is in use when a content file (outside the two lists) or a game script names it;
// the others stay out of the download. Files are written only when they change, and
// STAGE.manifest (one line per file: path, size, hash) changes exactly when the pack does.
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import {
  existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync,
} from "node:fs";
import { dirname, join, relative } from "node:path";

import { compactJson } from "./json-compact.mjs";

const [root, stage, soundsDir, packs] = process.argv.slice(2);
if (!root || !stage || !soundsDir || !packs) {
  console.error("usage: node web/stage-assets.mjs ROOT STAGE SOUNDS PACKS");
  process.exit(2);
}
const content = join(root, "content");
const twemoji = join(root, "node_modules", "@twemoji", "svg");
const scriptDirs = ["game", "levels", "localization", "rewards", "ads", "settings"];
const fonts = [
  ["Comfortaa-Bold.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"],
  ["DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fallback"],
];
// The main font comes in two files: in vexlorn.data only the letters the game's own texts hold
// (with the whole of basic Latin and Cyrillic), as fonts/Comfortaa-Bold.ttf; every letter kept
// (what a player may type besides) comes with the later pictures as fonts/Comfortaa-Bold-all.ttf,
// next in the program's list of fonts (platform/web/web_main.cpp). Both are cut from the same
// font, so a letter looks the same from either.
const mainAll = "Comfortaa-Bold-all.ttf";
// Sounds longer than this many bytes are encoded (the music, the jingles, the longer effects: the
// player's download is a quarter of the WAV's); SDL_mixer decodes them whole at load, so they play
// as promptly as WAV. The tap and the click, a few hundred samples, stay WAV.
const encodeAbove = 8 * 1024;

function fail(message) {
  console.error(`stage-assets: error: ${message}`);
  process.exit(1);
}

function walk(dir) {
  if (!existsSync(dir)) return [];
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? walk(join(dir, e.name)) : [join(dir, e.name)]);
}

const wanted = new Map(); // staged path -> Buffer
// The packs fetched after the first frame: path in the program's folders -> Buffer.
const laterPictures = new Map();
const laterSounds = new Map();
// The content files of the first screens (beside the scripts outside levels/). Of the main scene
// file, which holds every screen and panel, only the objects active at the start count (an object
// is active unless it or one above it says "active": false); the others' pictures come with the
// later ones, and a panel opened before they are in draws them once they are (its texts' letters
// are all in the first font file all the same).
const firstScreens = ["scene/main.json", "levels/0.json"];
const byActiveObjects = "scene/main.json";

function put(path, bytes) {
  wanted.set(path, bytes);
}

// --- content ---------------------------------------------------------------------------------

const pictures = JSON.parse(readFileSync(join(content, "pictures.json"), "utf8"));
const sounds = JSON.parse(readFileSync(join(content, "sounds.json"), "utf8"));

// Every string a content file or a script holds: picture names are among them; `early`, those
// of the first screens.
const named = new Set();
const early = new Set();
// Every letter a text of the game may show (the content's strings and texts, the strings of the
// scripts, the engine and the platform code): the fonts keep them.
const letters = new Set();
// Those of the first screens' content (their files' strings, the first line of each text list).
const earlyLetters = new Set();
function addLetters(text, first = false) {
  for (const ch of text) {
    if (ch.codePointAt(0) <= 0x7e) continue;
    letters.add(ch.codePointAt(0));
    if (first) earlyLetters.add(ch.codePointAt(0));
  }
}
function collectStrings(value, into) {
  if (typeof value === "string") {
    named.add(value);
    into?.add(value);
    addLetters(value, Boolean(into));
  } else if (Array.isArray(value)) value.forEach((v) => collectStrings(v, into));
  else if (value && typeof value === "object") Object.values(value).forEach((v) => collectStrings(v, into));
}
// The strings of the objects active at the start, and of theirs.
function collectActive(objects, into) {
  for (const o of Array.isArray(objects) ? objects : []) {
    if (!o || typeof o !== "object" || o.active === false) continue;
    collectStrings(o.components, into);
    collectActive(o.children, into);
  }
}
for (const file of walk(content)) {
  const rel = relative(content, file);
  if (rel.startsWith("art/")) continue;
  const bytes = readFileSync(file);
  if (rel === "sounds.json") continue; // written below
  if (file.endsWith(".json")) {
    // Packed without the indentation (the scene file is half spaces): less to parse at start.
    const text = bytes.toString("utf8");
    try {
      const doc = JSON.parse(text);
      if (rel === byActiveObjects) {
        // Every string names a picture in use and its letters count as the first screens' (a
        // panel's text must draw with the first font file); only the active objects' strings
        // put their pictures in vexlorn.data.
        collectStrings(doc, new Set());
        collectActive(doc.objects, early);
      } else if (rel !== "pictures.json") {
        collectStrings(doc, firstScreens.includes(rel) ? early : null);
      }
    } catch (err) {
      fail(`${rel} is not JSON: ${err.message}`);
    }
    put(join("content", rel), Buffer.from(compactJson(text)));
  } else {
    put(join("content", rel), bytes);
    addLetters(bytes.toString("utf8"));
    if (rel.startsWith("texts/")) addLetters(bytes.toString("utf8").split("\n")[0], true);
    for (const word of bytes.toString("utf8").split(/[^A-Za-z0-9_]+/)) named.add(word);
  }
}
for (const dir of [...scriptDirs, "engine", "platform"]) {
  const script = scriptDirs.includes(dir);
  for (const file of walk(join(root, dir))) {
    if (!/\.(cpp|h)$/.test(file)) continue;
    // A test's strings are no text of the game and name no picture it draws.
    if (file.endsWith("_test.cpp")) continue;
    for (const m of readFileSync(file, "utf8").matchAll(/"([^"\\]*)"/g)) {
      addLetters(m[1]);
      if (!script) continue;
      named.add(m[1]);
      if (dir !== "levels") early.add(m[1]);
    }
  }
}

// The Twemoji file of a code-point name: the exact name, else without the FE0F selector.
function twemojiFile(code) {
  const exact = code.toLowerCase();
  const bare = exact.replaceAll("-fe0f", "").replace(/^fe0f-/, "");
  for (const name of [exact, bare]) {
    const file = join(twemoji, `${name}.svg`);
    if (existsSync(file)) return file;
  }
  return null;
}

const left = [];
// Staged path -> {bytes, early}: a file is early when any picture of the first screens is drawn
// from it.
const pictureFiles = new Map();
function putPicture(path, bytes, first) {
  const was = pictureFiles.get(path);
  pictureFiles.set(path, { bytes, early: first || Boolean(was?.early) });
}
for (const [name, entry] of Object.entries(pictures)) {
  if (!named.has(name)) {
    left.push(name);
    continue;
  }
  const source = typeof entry === "string" ? entry : entry && entry.file;
  if (typeof source !== "string") fail(`pictures.json: "${name}" names no file`);
  if (source.includes("/") || source.includes(".")) {
    const file = join(content, source);
    if (!existsSync(file)) fail(`pictures.json: "${name}": no file content/${source}`);
    putPicture(join("content", source), readFileSync(file), early.has(name));
  } else {
    if (!existsSync(twemoji)) fail("node_modules/@twemoji/svg is missing: run scripts/setup.sh");
    const file = twemojiFile(source);
    if (!file) fail(`pictures.json: "${name}": no Twemoji picture ${source}.svg`);
    putPicture(join("twemoji", file.split("/").pop()), readFileSync(file), early.has(name));
  }
}
for (const [path, { bytes, early: first }] of pictureFiles) {
  if (first) put(path, bytes);
  else laterPictures.set(`/${path}`, bytes);
}

// --- sounds ----------------------------------------------------------------------------------

function canEncodeOgg() {
  try {
    return /\bvorbis\b/.test(execFileSync("sox", ["-h"], { encoding: "utf8" }));
  } catch {
    return false;
  }
}
const ogg = canEncodeOgg();
const encodedDir = join(stage, "..", "stage-encoded");
const packedSounds = {};
for (const [name, file] of Object.entries(sounds)) {
  const source = join(soundsDir, file);
  if (!existsSync(source)) fail(`no sound ${source}: build the sounds first (web/build.sh does)`);
  let out = file, bytes = readFileSync(source);
  if (ogg && bytes.length > encodeAbove) {
    out = file.replace(/\.wav$/i, "") + ".ogg";
    const encoded = join(encodedDir, out);
    const key = createHash("sha256").update(bytes).digest("hex");
    const keyFile = `${encoded}.key`;
    if (!existsSync(encoded) || !existsSync(keyFile) || readFileSync(keyFile, "utf8") !== key) {
      mkdirSync(dirname(encoded), { recursive: true });
      execFileSync("sox", [source, "-C", "3", encoded]);
      writeFileSync(keyFile, key);
    }
    bytes = readFileSync(encoded);
  }
  packedSounds[name] = out;
  laterSounds.set(`/sounds/${out}`, bytes);
}
put(join("content", "sounds.json"), Buffer.from(JSON.stringify(packedSounds)));

// --- fonts -----------------------------------------------------------------------------------

// The fonts are cut down with fontTools (Debian's python3-fonttools) where it is installed. A text
// is drawn whole in the first font that has all its letters, so the fallback keeps the alphabets a
// player may type or a text may hold (Latin and Cyrillic whole, with their combining marks) with
// punctuation and currency; Comfortaa keeps Latin to Extended-A, Cyrillic, punctuation, currency
// and letter-like signs (No.); its first file only basic Latin and Cyrillic. All keep every letter
// the game's own texts hold (the minus sign of a sum, say), so each text draws as it does with the
// installed fonts. Both lose their
// TrueType hinting programs (the game draws with FreeType's light hinting, which hints by itself)
// and their OpenType layout tables (GSUB, GPOS, GDEF: the game draws without a shaper, so they are
// never read; the substitutes only they reach go too).
const fontRanges = {
  fallback: "U+0020-024F,U+0300-036F,U+0400-052F,U+2000-206F,U+20A0-20CF",
  main: "U+0020-017F,U+0300-036F,U+0400-052F,U+2000-206F,U+20A0-20CF,U+2100-218F",
  first: "U+0020-007E,U+0400-045F",
};
const textLetters = [...letters].sort((a, b) => a - b)
  .map((cp) => `U+${cp.toString(16).toUpperCase().padStart(4, "0")}`).join(",");
function fontTools() {
  for (const python of ["python3", "/usr/bin/python3"]) {
    try {
      execFileSync(python, ["-c", "import fontTools.subset"], { stdio: "ignore" });
      return python;
    } catch {
      // not this one
    }
  }
  return null;
}
function subsetFont(file, python, ranges, prefix = "") {
  const bytes = readFileSync(file);
  const out = join(encodedDir, `${prefix && `${prefix}-`}${file.split("/").pop()}`);
  const options = [`--unicodes=${ranges}`, "--layout-features=", "--drop-tables+=GSUB,GPOS,GDEF",
    "--no-hinting"];
  const key = createHash("sha256").update(bytes).update(options.join(" ")).digest("hex");
  if (!existsSync(out) || !existsSync(`${out}.key`) || readFileSync(`${out}.key`, "utf8") !== key) {
    mkdirSync(encodedDir, { recursive: true });
    execFileSync(python, ["-m", "fontTools.subset", file, ...options, `--output-file=${out}`],
      { stdio: "ignore" });
    writeFileSync(`${out}.key`, key);
  }
  return readFileSync(out);
}
// The code points a font file draws (its best cmap), through fontTools.
function drawnBy(python, files) {
  const script = "import sys\nfrom fontTools.ttLib import TTFont\n" +
    "for f in sys.argv[1:]: print(' '.join(str(c) for c in TTFont(f).getBestCmap()))";
  const lines = execFileSync(python, ["-c", script, ...files], { encoding: "utf8" }).split("\n");
  return new Set(lines.flatMap((line) => line.split(" ").filter(Boolean).map(Number)));
}
const python = fontTools();
const fontFiles = [];
let fallbackLater = false;
let mainFirst = null, firstDrawn = null;
for (const [name, file, fallback] of fonts) {
  if (!existsSync(file)) fail(`no font ${file}: apt-get install fonts-comfortaa fonts-dejavu-core`);
  const ranges = `${fontRanges[fallback ? "fallback" : "main"]}${textLetters && `,${textLetters}`}`;
  const bytes = python ? subsetFont(file, python, ranges) : readFileSync(file);
  fontFiles.push(file);
  if (!fallback) {
    // Without fontTools both files are the whole font.
    const first = python ?
      subsetFont(file, python, `${fontRanges.first}${textLetters && `,${textLetters}`}`, "first") :
      bytes;
    mainFirst = python ? join(encodedDir, `first-${file.split("/").pop()}`) : file;
    put(join("fonts", name), first);
    laterPictures.set(`/fonts/${mainAll}`, bytes);
    continue;
  }
  // The fallback comes with the later pictures too when the first screens' texts need none of
  // its letters (the main font's first file draws them all): until then a letter only it has
  // (one a player types, say) is drawn with the main font, and the text again once it is in.
  const mainDraws = (cp) => (firstDrawn ??= drawnBy(python, [mainFirst])).has(cp);
  if (python && mainFirst && [...earlyLetters].every(mainDraws)) {
    laterPictures.set(`/fonts/${name}`, bytes);
    fallbackLater = true;
  } else {
    put(join("fonts", name), bytes);
  }
}
// A letter of a text that no font has is drawn as a box: said here, where it can be mended.
const drawn = python ? drawnBy(python, fontFiles) : null;
const undrawn = drawn ? [...letters].filter((cp) => !drawn.has(cp)) : [];

// --- write -----------------------------------------------------------------------------------

// A file is written only when its bytes change, so the build relinks only for a real change.
function writeIfChanged(file, bytes) {
  if (existsSync(file) && readFileSync(file).equals(bytes)) return;
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(file, bytes);
}

mkdirSync(stage, { recursive: true });
const keep = new Set([...wanted.keys()].map((p) => join(stage, p)));
for (const file of walk(stage)) if (!keep.has(file)) rmSync(file);
const lines = [];
let total = 0;
for (const [path, bytes] of [...wanted.entries()].sort(([a], [b]) => a.localeCompare(b))) {
  writeIfChanged(join(stage, path), bytes);
  total += bytes.length;
  lines.push(`${path} ${bytes.length} ${createHash("sha256").update(bytes).digest("hex")}`);
}
const manifest = lines.join("\n") + "\n";
writeIfChanged(`${stage}.manifest`, Buffer.from(manifest));
function writePack(name, files) {
  const sorted = [...files.entries()].sort(([a], [b]) => a.localeCompare(b));
  const index = Buffer.from(JSON.stringify(sorted.map(([path, bytes]) => [path, bytes.length])));
  const head = Buffer.alloc(4);
  head.writeUInt32LE(index.length);
  const pack = Buffer.concat([head, index, ...sorted.map(([, bytes]) => bytes)]);
  writeIfChanged(join(packs, name), pack);
  return `${name} ${files.size} files, ${(pack.length / 1024).toFixed(0)} KB`;
}
const packed = [writePack("vexlorn-pictures.data", laterPictures),
  writePack("vexlorn-sounds.data", laterSounds)];
const used = Object.keys(pictures).length - left.length;
console.log(`stage-assets: ${wanted.size} files, ${(total / 1024).toFixed(0)} KB; ` +
  `${packed.join(", ")}; ` +
  `${used} of ${Object.keys(pictures).length} pictures in use` +
  (left.length ? ` (left out: ${left.join(", ")})` : "") +
  (ogg ? "" : "; sox cannot encode Ogg Vorbis, sounds stay WAV") +
  (fallbackLater ? "; the fallback font comes with the later pictures" : "") +
  (python ? "" : "; no fontTools (python3-fonttools): the fonts are packed whole"));
if (undrawn.length) {
  console.warn("stage-assets: warning: no font draws " +
    undrawn.map((cp) => `${String.fromCodePoint(cp)} (U+${cp.toString(16).toUpperCase()})`)
      .join(", ") + ", which a text of the game holds: it is drawn as a box");
}
