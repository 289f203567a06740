// The link's last step (platform/web/CMakeLists.txt runs it on vexlorn.js after each link):
//   - the package id emscripten's file packager writes into the script (a new random UUID on
//     every link) becomes one made from vexlorn.data's bytes, so the same inputs give the same
//     script, the same hashed name and the same service worker version;
//   - the script is minified (terser: compressed, unused code dropped, local and top-level names
//     shortened, property names kept): about a fifth fewer bytes to download and to parse
//     before the first frame. The names the page's tests and the split's count runs read from
//     outside stay as they are. Without terser (web/node_modules not installed) the script
//     stays as the link wrote it, with a warning.
//
//   node web/finish-script.mjs SCRIPT DATA
import { createHash } from "node:crypto";
import { readFileSync, renameSync, writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

// Globals read from outside the script: the page (index.html defines Module), the browser tests,
// the split's count runs (web/split-wasm.mjs) and whoever looks into a running game in the
// browser's console.
export const outsideNames = ["Module", "FS", "JSEvents", "HEAPU8"];

const packageId = /"package_uuid":"[^"]*"/g;

// The package id made from the data's bytes, in the form of a UUID.
export function steadyPackageId(script, data) {
  const hex = createHash("sha256").update(data).digest("hex");
  const id = [hex.slice(0, 8), hex.slice(8, 12), hex.slice(12, 16), hex.slice(16, 20),
    hex.slice(20, 32)].join("-");
  return script.replace(packageId, `"package_uuid":"${id}"`);
}

// The minified script, or null where terser is not installed.
export async function minifyScript(script) {
  let terser;
  try {
    terser = await import("terser");
  } catch {
    return null;
  }
  const result = await terser.minify(script, {
    ecma: 2017,
    // Top-level code nothing in the script uses is dropped: from outside only outsideNames are
    // reached.
    compress: { passes: 2, toplevel: true, top_retain: outsideNames },
    mangle: { toplevel: true, reserved: outsideNames },
    format: { comments: false },
  });
  return result.code;
}

async function main([scriptFile, dataFile]) {
  if (!scriptFile || !dataFile) {
    throw new Error("usage: node web/finish-script.mjs SCRIPT DATA");
  }
  let script = steadyPackageId(readFileSync(scriptFile, "utf8"), readFileSync(dataFile));
  const minified = await minifyScript(script);
  if (minified === null) {
    console.warn("finish-script: warning: terser is not installed (npm install in web/); " +
      "vexlorn.js stays unminified");
  } else {
    script = minified;
  }
  const part = `${scriptFile}.part`;
  writeFileSync(part, script);
  renameSync(part, scriptFile);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  main(process.argv.slice(2)).catch((err) => {
    console.error(`finish-script: error: ${err.message}`);
    process.exit(1);
  });
}
