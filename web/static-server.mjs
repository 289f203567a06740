// The web build's file server, on 127.0.0.1 only (web/serve.sh and the browser tests): .wasm and
// .data are fetched, which file:// pages cannot do, and a service worker needs http(s).
//
// Each file is sent as the best copy the browser accepts: name.br (brotli), name.gz (gzip) or
// the file itself, with Vary: Accept-Encoding. Names that carry a content hash
// (vexlorn.3f2a9c01b4de.wasm) never change, so browsers keep them a year without asking again;
// the others (index.html, sw.js, the manifest) are asked for again on every use (no-cache, with
// an ETag, so an unchanged file costs a 304).
import { createReadStream, existsSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, sep } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
};
const hashed = /\.[0-9a-f]{12}\.[a-z0-9]+$/;
export const longLived = "public, max-age=31536000, immutable";
export const askAgain = "no-cache";

// The encodings the request accepts, from Accept-Encoding (a zero q-value refuses one).
export function acceptedEncodings(header) {
  const accepted = new Set();
  for (const part of (header ?? "").split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    const q = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
    if (name && !(q && Number(q.slice(2)) === 0)) accepted.add(name);
  }
  return accepted;
}

function isFile(path) {
  return existsSync(path) && statSync(path).isFile();
}

// Serves a folder on 127.0.0.1 at the port (0: a free one). `root` may be a function returning
// the folder, for a test that puts up a new version.
export function serve(root, port = 0) {
  const server = createServer((req, res) => {
    if (req.method !== "GET" && req.method !== "HEAD") {
      res.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    const dir = typeof root === "function" ? root() : root;
    let path;
    try {
      path = normalize(decodeURIComponent(new URL(req.url, "http://x").pathname));
    } catch {
      res.writeHead(400).end();
      return;
    }
    const file = join(dir, path === sep ? "index.html" : path);
    if (!file.startsWith(dir + sep) || !isFile(file) || /\.(br|gz)$/.test(file)) {
      res.writeHead(404, { "Cache-Control": askAgain }).end();
      return;
    }
    const accepted = acceptedEncodings(req.headers["accept-encoding"]);
    let sent = file, encoding = null;
    for (const [name, ext] of [["br", ".br"], ["gzip", ".gz"]]) {
      if (accepted.has(name) && isFile(file + ext)) {
        sent = file + ext;
        encoding = name;
        break;
      }
    }
    const stat = statSync(sent);
    const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    const headers = {
      "Content-Type": types[extname(file)] ?? "application/octet-stream",
      "Cache-Control": hashed.test(file) ? longLived : askAgain,
      "Vary": "Accept-Encoding",
      "ETag": etag,
      "X-Content-Type-Options": "nosniff",
    };
    if (encoding) headers["Content-Encoding"] = encoding;
    if (req.headers["if-none-match"] === etag) {
      res.writeHead(304, headers).end();
      return;
    }
    headers["Content-Length"] = stat.size;
    res.writeHead(200, headers);
    if (req.method === "HEAD") res.end();
    else createReadStream(sent).pipe(res);
  });
  return new Promise((ok, fail) => {
    server.once("error", fail);
    server.listen(port, "127.0.0.1", () => ok(server));
  });
}
