// JSON text without its insignificant whitespace: the spaces, tabs and line breaks between
// tokens go; every key, string and number stays exactly as written (nothing is parsed and
// written again, so duplicate keys, the order of keys and the spelling of numbers are kept).
// The text is expected to be JSON already (the caller checks); an unterminated string is an
// error, since stripping past it would eat the whitespace inside what follows.
export function compactJson(text) {
  let out = "";
  let from = 0; // start of the run of kept characters not yet copied
  let i = 0;
  const n = text.length;
  while (i < n) {
    const c = text.charCodeAt(i);
    if (c === 0x22) { // a string: copied whole, escapes included
      let j = i + 1;
      while (j < n) {
        const d = text.charCodeAt(j);
        if (d === 0x5c) j += 2;
        else if (d === 0x22) break;
        else j += 1;
      }
      if (j >= n) throw new Error(`unterminated string at offset ${i}`);
      i = j + 1;
    } else if (c === 0x20 || c === 0x09 || c === 0x0a || c === 0x0d) {
      out += text.slice(from, i);
      while (i < n && [0x20, 0x09, 0x0a, 0x0d].includes(text.charCodeAt(i))) i += 1;
      from = i;
    } else {
      i += 1;
    }
  }
  return out + text.slice(from);
}
