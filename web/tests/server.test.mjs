// The web build's file server: the copy each browser gets and how long it may keep it.
//
//   node --test web/tests/server.test.mjs      (no browser or build needed)
import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { get } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";

import { askAgain, longLived, serve } from "../static-server.mjs";

let folder, server, port;

before(async () => {
  folder = mkdtempSync(join(tmpdir(), "vexlorn-serve-"));
  const files = {
    "index.html": "page", "index.html.br": "page brotli", "index.html.gz": "page gzip",
    "vexlorn.0123456789ab.wasm": "wasm", "vexlorn.0123456789ab.wasm.br": "wasm brotli",
    "vexlorn.0123456789ab.wasm.gz": "wasm gzip",
    "vexlorn.0123456789ab.data": "data", "vexlorn.0123456789ab.data.gz": "data gzip",
    "icon-192.0123456789ab.png": "png",
  };
  for (const [name, text] of Object.entries(files)) writeFileSync(join(folder, name), text);
  writeFileSync(join(tmpdir(), "vexlorn-serve-outside.txt"), "outside");
  server = await serve(folder);
  port = server.address().port;
});

after(() => {
  server?.close();
  rmSync(folder, { recursive: true, force: true });
  rmSync(join(tmpdir(), "vexlorn-serve-outside.txt"), { force: true });
});

function fetchRaw(path, headers = {}) {
  return new Promise((ok, fail) => {
    get({ host: "127.0.0.1", port, path, headers }, (res) => {
      const chunks = [];
      res.on("data", (c) => chunks.push(c));
      res.on("end", () => ok({ status: res.statusCode, headers: res.headers,
        body: Buffer.concat(chunks).toString() }));
    }).on("error", fail);
  });
}

describe("the web build's server", () => {
  test("sends the best copy the browser accepts", async () => {
    const cases = [
      // path, Accept-Encoding, body, Content-Encoding
      ["/", "gzip, deflate, br", "page brotli", "br"],
      ["/index.html", "gzip", "page gzip", "gzip"],
      ["/index.html", "", "page", undefined],
      ["/index.html", "br;q=0, gzip", "page gzip", "gzip"],
      ["/index.html", "BR", "page brotli", "br"],
      ["/vexlorn.0123456789ab.wasm", "br, gzip", "wasm brotli", "br"],
      ["/vexlorn.0123456789ab.data", "br, gzip", "data gzip", "gzip"],
      ["/vexlorn.0123456789ab.data", "identity", "data", undefined],
    ];
    for (const [path, accept, body, encoding] of cases) {
      const res = await fetchRaw(path, { "Accept-Encoding": accept });
      const what = `${path} with "${accept}"`;
      assert.equal(res.status, 200, what);
      assert.equal(res.body, body, what);
      assert.equal(res.headers["content-encoding"], encoding, what);
      assert.equal(res.headers.vary, "Accept-Encoding", what);
    }
  });

  test("the type and the cache lifetime by name", async () => {
    const cases = [
      ["/", "text/html; charset=utf-8", askAgain],
      ["/vexlorn.0123456789ab.wasm", "application/wasm", longLived],
      ["/icon-192.0123456789ab.png", "image/png", longLived],
    ];
    for (const [path, type, cache] of cases) {
      const res = await fetchRaw(path, { "Accept-Encoding": "br" });
      assert.equal(res.headers["content-type"], type, path);
      assert.equal(res.headers["cache-control"], cache, path);
    }
    // An unchanged page costs a 304.
    const first = await fetchRaw("/", { "Accept-Encoding": "br" });
    const again = await fetchRaw("/", { "Accept-Encoding": "br", "If-None-Match": first.headers.etag });
    assert.equal(again.status, 304);
    assert.equal(again.body, "");
  });

  test("nothing outside the folder, and no compressed copy by its own name", async () => {
    for (const path of ["/../vexlorn-serve-outside.txt", "/%2e%2e/vexlorn-serve-outside.txt",
      "/index.html.br", "/missing.js", "/%E0%A4%A"]) {
      const res = await fetchRaw(path);
      assert.ok([400, 404].includes(res.status), `${path}: ${res.status}`);
    }
  });
});
