/*
 * Measures, cuts and filters UTF-8 by the leading bits of its bytes. The counting and cutting
 * functions only tell continuation bytes (10xxxxxx) from the rest and so rely on valid input;
 * cleanTyped decodes each sequence in full and can take raw bytes.
 */
#include "engine/ui/utf8.h"

namespace vx::utf8 {

namespace {
bool continuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// The length in bytes of the well-formed sequence starting at s[i], or 0 when it is malformed
// (a stray continuation byte, a cut sequence, an overlong form, a surrogate, past U+10FFFF).
size_t sequenceAt(std::string_view s, size_t i, char32_t& cp) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n;
  char32_t min;
  if (c < 0x80) {
    cp = c;
    return 1;
  } else if ((c & 0xE0) == 0xC0) {
    n = 2, cp = c & 0x1F, min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3, cp = c & 0x0F, min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4, cp = c & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    unsigned char b = static_cast<unsigned char>(s[i + k]);
    if (!continuation(b)) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Below min is an overlong form: C0 80 decodes to 0, under 0x80.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}
}  // namespace

size_t length(std::string_view s) {
  size_t n = 0;
  for (char c : s) n += !continuation(static_cast<unsigned char>(c));
  return n;
}

std::string_view prefix(std::string_view s, size_t n) {
  size_t i = 0;
  for (; i < s.size(); ++i) {
    if (continuation(static_cast<unsigned char>(s[i]))) continue;
    // Stops at the start of code point n + 1, so the continuation bytes of the nth stay in.
    if (n == 0) break;
    --n;
  }
  return s.substr(0, i);
}

size_t lastStart(std::string_view s) {
  size_t i = s.size();
  while (i > 0) {
    --i;
    if (!continuation(static_cast<unsigned char>(s[i]))) break;
  }
  return i;
}

std::string cleanTyped(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    char32_t cp = 0;
    size_t n = sequenceAt(s, i, cp);
    if (n == 0) {
      // Drops one byte, not a whole sequence, so a good character after a cut one survives: D0 41
      // keeps the 41.
      ++i;
      continue;
    }
    bool control = cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
    if (!control) out.append(s.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace vx::utf8
