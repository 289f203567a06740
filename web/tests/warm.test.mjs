// The build's part of compiling the start-up's functions ahead of the program (web/split-wasm.mjs,
// run by the page's worker in platform/web/page/warm.js), on small modules made here: the added
// table slots, the order of first calls, and the calls the worker must leave out.
//
//   node --test web/tests/warm.test.mjs      (no build needed)
import assert from "node:assert/strict";
import { dirname, join } from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

import {
  functionParams, leaveOutSlowCalls, moduleFunctions, runOrder, warmList, warmScript,
  withWarmSlots,
} from "../split-wasm.mjs";

const page = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "platform", "web", "page");

const i32 = 0x7f, i64 = 0x7e;
const leb = (v) => {
  const out = [];
  do {
    let b = v & 0x7f;
    v >>>= 7;
    if (v) b |= 0x80;
    out.push(b);
  } while (v);
  return out;
};
const vec = (items) => [...leb(items.length), ...items.flat()];
const section = (id, bytes) => [id, ...leb(bytes.length), ...bytes];

// A module of the given functions ({ params, body, locals }: each returns an i32; `locals` i32
// locals after the parameters), a table of `table` slots holding functions 0, 1, ... from slot 0,
// exported as "t".
function moduleOf(functions, table) {
  const types = functions.map((f) => [0x60, ...vec(f.params.map((p) => [p])), 1, i32]);
  const code = functions.map((f) => vec([...(f.locals ? [1, f.locals, i32] : [0]), ...f.body,
    0x0b].map((b) => [b])));
  return Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0,
    ...section(1, vec(types)),
    ...section(3, vec(functions.map((_, i) => leb(i)))),
    ...section(4, [1, 0x70, 1, ...leb(table), ...leb(table)]),
    ...section(7, vec([[1, 0x74, 1, 0]])),
    ...section(9, [1, 0, 0x41, 0, 0x0b, ...vec(functions.slice(0, table).map((_, i) => leb(i)))]),
    ...section(10, vec(code)),
  ]);
}
const returns = (n) => ({ params: [], body: [0x41, n] });

test("the functions to compile ahead get table slots of their own past the table's end", () => {
  const wasm = moduleOf([returns(10), returns(11), returns(12), { params: [i64], body: [0x41, 13] }], 2);
  const { wasm: grown, first } = withWarmSlots(wasm, [3, 0, 2], moduleFunctions(wasm).imported);
  assert.equal(first, 2);
  const table = new WebAssembly.Instance(new WebAssembly.Module(grown)).exports.t;
  assert.equal(table.length, 5);
  // The slots the program had are as they were; the added ones follow in the list's order.
  assert.deepEqual([0, 1, 3, 4].map((i) => table.get(i)()), [10, 11, 10, 12]);
  assert.equal(table.get(2)(0n), 13);
  assert.deepEqual(moduleFunctions(grown).table, [0, 1, 3, 0, 2]);
  // 64-bit parameters are passed as BigInt by the worker.
  assert.deepEqual(warmList(first, [3, 0, 2], functionParams(grown)),
    { first: 2, count: 3, wide: [[0, [0]]], skip: [] });
});

test("the list is in the order the counts first called the functions", () => {
  const counts = [new Map([[5, 1], [2, 2], [9, 3]]), new Map([[2, 1], [7, 2], [5, 3]])];
  assert.deepEqual(runOrder(counts), [2, 5, 7, 9]);
  assert.deepEqual(runOrder([]), []);
});

test("calls that do not end, or take long, are left out of the worker's list", async () => {
  const forever = { params: [], body: [0x03, 0x40, 0x0c, 0x00, 0x0b, 0x41, 0] };
  // Counts a local down from 2^31 before it returns: seconds.
  const slow = { params: [], locals: 1, body: [0x41, 0x80, 0x80, 0x80, 0x80, 0x78, 0x21, 0x00,
    0x03, 0x40, 0x20, 0x00, 0x41, 1, 0x6b, 0x22, 0x00, 0x0d, 0x00, 0x0b, 0x41, 0] };
  const traps = { params: [], body: [0x00] };
  const functions = [returns(1), forever, traps, { params: [i64], body: [0x41, 2] }, slow,
    returns(3)];
  const wasm = moduleOf(functions, 0);
  const { wasm: grown, first } = withWarmSlots(wasm, [0, 1, 2, 3, 4, 5],
    moduleFunctions(wasm).imported);
  const list = warmList(first, [0, 1, 2, 3, 4, 5], functionParams(grown));
  const kept = await leaveOutSlowCalls(grown, list, warmScript(page), 50);
  assert.deepEqual(kept.skip, [1, 4]);
});
