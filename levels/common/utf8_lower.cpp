#include "levels/common/utf8_lower.h"

namespace levels {
namespace {

// Ranges where capital and small letter alternate, the capital first.
struct Pairs {
  char32_t first, last;
};
constexpr Pairs kPairs[] = {
    {0x100, 0x12F}, {0x132, 0x137}, {0x139, 0x148}, {0x14A, 0x177}, {0x179, 0x17E},  // Ā..ž
    {0x460, 0x481}, {0x48A, 0x4BF}, {0x4C1, 0x4CE}, {0x4D0, 0x52F},  // Ѡ..ԯ (Ґ, Ә, Ң ...)
};

char32_t lowerCodePoint(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  // À..Þ, except the multiplication sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;  // А..Я
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;  // Ѐ..Џ (Ё, Є, І, Ї, Ў ...)
  if (c == 0x178) return 0xFF;                    // Ÿ
  if (c == 0x4C0) return 0x4CF;                   // Ӏ
  for (const Pairs& p : kPairs)
    if (c >= p.first && c <= p.last && (c - p.first) % 2 == 0) return c + 1;
  return c;
}

bool continuation(char b) {
  return (static_cast<unsigned char>(b) & 0xC0) == 0x80;
}

}  // namespace

std::string lowerUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      out += static_cast<char>(lowerCodePoint(b));
    } else if (b >= 0xC2 && b <= 0xDF && i + 1 < s.size() && continuation(s[i + 1])) {
      // Every letter that changes is a two-byte sequence, and stays one.
      char32_t c = lowerCodePoint(
          static_cast<char32_t>(((b & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F)));
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
      ++i;
    } else {
      out += s[i];  // longer sequences and malformed bytes, as they are
    }
  }
  return out;
}

}  // namespace levels
