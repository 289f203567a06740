// The packed content's JSON without whitespace: the same document, token for token.
import assert from "node:assert/strict";
import { test } from "node:test";

import { compactJson } from "../json-compact.mjs";

test("whitespace between tokens goes, every token stays as written", () => {
  const cases = [
    ['{\n  "a": 1,\n\t"b" : [ 1.50 , -0, 1E+5, 2e-3 ]\r\n}\n', '{"a":1,"b":[1.50,-0,1E+5,2e-3]}'],
    // duplicate keys and key order: a parse and rewrite would merge or reorder them
    ['{ "k": 1, "a": 2, "k": 3 }', '{"k":1,"a":2,"k":3}'],
    // whitespace inside strings, escaped quotes and backslashes before the closing quote
    ['[ "a  b", "tab\\there", "say \\"hi  there\\" ", "end\\\\", " x " ]',
      '["a  b","tab\\there","say \\"hi  there\\" ","end\\\\"," x "]'],
    ['{ "текст": "Привет,  мир 🙂" ,"u":"\\u0020 "}', '{"текст":"Привет,  мир 🙂","u":"\\u0020 "}'],
    ["  true ", "true"],
    ["[ null , false , {} , [ ] ]", "[null,false,{},[]]"],
  ];
  for (const [text, want] of cases) {
    const got = compactJson(text);
    assert.equal(got, want, text);
    assert.deepEqual(JSON.parse(got), JSON.parse(text), text);
  }
});

test("an unterminated string is an error, not a silently cut document", () => {
  for (const text of ['{"a": "open', '["ends in escape\\"]', '"\\']) {
    assert.throws(() => compactJson(text), /unterminated string/, text);
  }
});
