// The link's script finished: the file packager's package id made from the data, and the script
// minified with the names read from outside it kept.
import assert from "node:assert/strict";
import { test } from "node:test";
import vm from "node:vm";

import { minifyScript, outsideNames, steadyPackageId } from "../finish-script.mjs";

// What the file packager writes at the end of its loader, with the id it drew for this link.
const loader = (id) =>
  `loadPackage({"files":[{"filename":"/a.json","start":0,"end":3}],` +
  `"remote_package_size":3,"package_uuid":"${id}"});`;
const idOf = (script) => /"package_uuid":"([^"]*)"/.exec(script)[1];

test("the package id depends on the data alone, not on the link's random draw", () => {
  const data = Buffer.from("abc");
  const first = steadyPackageId(loader("4463853c-116e-457a-91a8-28ed5d308952"), data);
  const again = steadyPackageId(loader("0f6d2a55-0c1b-4f0e-b9a0-7d3c2e1f4a6b"), data);
  assert.equal(first, again);
  assert.match(idOf(first), /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/);
  assert.notEqual(idOf(steadyPackageId(loader("x"), Buffer.from("abd"))), idOf(first));
  // A script without the packager's loader is left as it is.
  assert.equal(steadyPackageId("var a = 1;", data), "var a = 1;");
});

test("the minified script runs the same and keeps the names read from outside it", async () => {
  const script = `
    var Module = typeof Module != "undefined" ? Module : {};
    var FS = { files: { "/a": 1 } };
    var JSEvents = { eventHandlers: [] };
    var HEAPU8 = new Uint8Array(4);
    function addOneToEveryByteOfTheHeap(heap) {
      for (var index = 0; index < heap.length; index++) heap[index] += 1;
      return heap.length;
    }
    function neverCalledFromTheScript() { return "left out"; }
    Module.answer = addOneToEveryByteOfTheHeap(HEAPU8) + 38;`;
  const minified = await minifyScript(script);
  assert.ok(minified !== null, "terser is installed (npm install in web/)");
  assert.ok(minified.length < script.length / 2, minified);
  assert.doesNotMatch(minified, /addOneToEveryByteOfTheHeap|neverCalledFromTheScript/);

  const page = { Module: { canvas: "the page's" } };
  vm.runInNewContext(minified, page);
  assert.equal(page.Module.answer, 42);
  assert.equal(page.Module.canvas, "the page's");
  for (const name of outsideNames) assert.ok(name in page, `${name} is a global of the page`);
  assert.deepEqual(Array.from(page.HEAPU8), [1, 1, 1, 1]);
  assert.equal(page.FS.files["/a"], 1);
});
