// UTF-8 text as the interface edits it: lengths and cuts in whole code points, so a limit or a
// backspace never leaves half of a Cyrillic letter behind.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vx::utf8 {

// Code points in a valid UTF-8 string.
size_t length(std::string_view s);
// The first n code points of a valid UTF-8 string.
std::string_view prefix(std::string_view s, size_t n);
// The byte offset where the last code point begins (0 for an empty string).
size_t lastStart(std::string_view s);
// Typed text made safe for a one-line field: malformed bytes and control characters (line
// breaks, tabs, escape) are dropped, everything else is kept as it was.
std::string cleanTyped(std::string_view s);

}  // namespace vx::utf8
