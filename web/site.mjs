// Makes the page a phone can install and play offline, from what the link wrote:
//   vexlorn.js, vexlorn.wasm, vexlorn.data, vexlorn-pictures.data, vexlorn-sounds.data and the
//   icons get names that carry their content's hash (vexlorn.3f2a9c01b4de.wasm), so a server may
//   let browsers keep them for a year;
//   index.html, manifest.webmanifest and sw.js keep their names (a browser asks for them again on
//   each visit) and name the hashed files;
//   sw.js, the service worker, keeps every file of this version in the browser's cache, so after
//   the first visit the game starts without a network; a new version replaces the old at the
//   next visit;
//   beside each file but the PNGs a brotli (.br) and a gzip (.gz) copy for the server to send.
//
//   node web/site.mjs APP PAGE ICONS OUT [--sizes]
//     APP: the link's folder; PAGE: platform/web/page; ICONS: icon-192.png, icon-512.png;
//     OUT: the site (every other file in it is removed). --sizes prints each file's bytes.
import { createHash } from "node:crypto";
import {
  existsSync, mkdirSync, readFileSync, readdirSync, renameSync, rmSync, writeFileSync,
} from "node:fs";
import { basename, extname, join } from "node:path";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";

// vexlorn-pictures.data and vexlorn-sounds.data are fetched by the page after the first frame.
const program = ["vexlorn.js", "vexlorn.wasm", "vexlorn.data", "vexlorn-pictures.data",
  "vexlorn-sounds.data"];
// The program's second part, where the build split it (web/split-wasm.mjs): fetched after the
// first frame.
const secondPart = "vexlorn.deferred.wasm";
const iconSizes = [192, 512];
// The part of a hashed name that is the hash: twelve hex digits between the name and the type.
export const hashedName = /\.[0-9a-f]{12}\.[a-z0-9]+$/;

function hashOf(bytes) {
  return createHash("sha256").update(bytes).digest("hex");
}

function hashed(name, bytes) {
  const ext = extname(name);
  return `${basename(name, ext)}.${hashOf(bytes).slice(0, 12)}${ext}`;
}

// Fills {{name}} in a template; a name the template uses but `values` lacks is an error.
function fill(template, values, what) {
  return template.replace(/\{\{([A-Za-z0-9_.-]+)\}\}/g, (_, key) => {
    if (!(key in values)) throw new Error(`${what}: no value for {{${key}}}`);
    return values[key];
  });
}

export function brotli(bytes) {
  return zlib.brotliCompressSync(bytes, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_LGWIN]: 24,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  });
}

function gzip(bytes) {
  return zlib.gzipSync(bytes, { level: 9 });
}

function writeIfChanged(file, bytes) {
  if (existsSync(file) && readFileSync(file).equals(bytes)) return;
  const part = `${file}.part`;
  writeFileSync(part, bytes);
  renameSync(part, file);
}

// Builds the site into `out`. `compress: false` leaves out the .br and .gz copies (a test's quick
// site). Returns the hashed names by plain name, the version (the service worker's cache key), the
// page's build and each file's sizes.
export function packSite({ app, page, icons, out, compress = true }) {
  const files = new Map(); // site name -> bytes
  const names = {}; // plain name -> site name
  const parts = existsSync(join(app, secondPart)) ? [...program, secondPart] : program;
  for (const name of parts) {
    const file = join(app, name);
    if (!existsSync(file)) throw new Error(`${file} is missing: link the program first`);
    const bytes = readFileSync(file);
    names[name] = hashed(name, bytes);
    files.set(names[name], bytes);
  }
  const iconList = [];
  for (const size of iconSizes) {
    const name = `icon-${size}.png`;
    const file = join(icons, name);
    if (!existsSync(file)) throw new Error(`${file} is missing: draw the icons first (tools' vx_icons)`);
    const bytes = readFileSync(file);
    names[name] = hashed(name, bytes);
    files.set(names[name], bytes);
    iconList.push({ src: names[name], sizes: `${size}x${size}`, type: "image/png", purpose: "any" });
  }

  const manifest = JSON.parse(readFileSync(join(page, "manifest.webmanifest"), "utf8"));
  manifest.icons = iconList;
  files.set("manifest.webmanifest", Buffer.from(JSON.stringify(manifest, null, 1) + "\n"));

  const locate = Object.fromEntries(parts.filter((n) => n !== "vexlorn.js").map((n) => [n, names[n]]));
  // The page's build: what the page is made of (its template and the files it names). The
  // service worker compares the cached page's with the network's.
  const template = readFileSync(join(page, "index.html"), "utf8");
  const build = hashOf(`${template}\n${JSON.stringify(names)}`).slice(0, 12);
  const html = fill(template, { ...names, files: JSON.stringify(locate), build }, "index.html");
  files.set("index.html", Buffer.from(html));

  // The version covers everything the worker serves, the page included.
  const precache = [...files.keys()].filter((n) => hashedName.test(n)).sort();
  const version = hashOf([...files.entries()].sort(([a], [b]) => a.localeCompare(b))
    .map(([n, b]) => `${n} ${hashOf(b)}`).join("\n")).slice(0, 12);
  const worker = fill(readFileSync(join(page, "sw.js"), "utf8"),
    { version, files: JSON.stringify(precache, null, 2) }, "sw.js");
  files.set("sw.js", Buffer.from(worker));

  mkdirSync(out, { recursive: true });
  const keep = new Set();
  const sizes = [];
  for (const [name, bytes] of files) {
    const file = join(out, name);
    writeIfChanged(file, bytes);
    keep.add(name);
    const size = { name, bytes: bytes.length };
    if (compress && !name.endsWith(".png")) {
      // A hashed name's copies are made once: the same name is the same content.
      const fresh = !hashedName.test(name);
      for (const [ext, squeeze] of [[".br", brotli], [".gz", gzip]]) {
        const copy = `${file}${ext}`;
        if (fresh || !existsSync(copy)) writeIfChanged(copy, squeeze(bytes));
        keep.add(name + ext);
        size[ext.slice(1)] = readFileSync(copy).length;
      }
    }
    sizes.push(size);
  }
  for (const entry of readdirSync(out)) {
    if (!keep.has(entry)) rmSync(join(out, entry), { recursive: true, force: true });
  }
  return { names, version, build, sizes };
}

// The size table: each file, its brotli and gzip copies, and the totals a first visit downloads.
export function sizeTable(sizes) {
  const rows = ["| file | bytes | brotli | gzip -9 |", "|---|---:|---:|---:|"];
  const sum = { bytes: 0, br: 0, gz: 0 };
  for (const s of [...sizes].sort((a, b) => b.bytes - a.bytes)) {
    const br = s.br ?? s.bytes, gz = s.gz ?? s.bytes;
    sum.bytes += s.bytes;
    sum.br += br;
    sum.gz += gz;
    rows.push(`| ${s.name.replace(/\.[0-9a-f]{12}\./, ".<hash>.")} | ${s.bytes} | ${br} | ${gz} |`);
  }
  rows.push(`| **all** | ${sum.bytes} | **${sum.br}** | ${sum.gz} |`);
  return { table: rows.join("\n"), ...sum };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const printSizes = args.includes("--sizes");
  const [app, page, icons, out] = args.filter((a) => a !== "--sizes");
  if (!out) {
    console.error("usage: node web/site.mjs APP PAGE ICONS OUT [--sizes]");
    process.exit(2);
  }
  try {
    const { version, sizes } = packSite({ app, page, icons, out });
    const { table, br } = sizeTable(sizes);
    if (printSizes) console.log(table);
    console.log(`site: version ${version}, ${sizes.length} files, ${(br / 1024).toFixed(0)} KB brotli`);
  } catch (err) {
    console.error(`site: error: ${err.message}`);
    process.exit(1);
  }
}
