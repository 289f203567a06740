// Lower case for typed answers: ASCII, the Latin-1 letters and Cyrillic (А–Я, Ё and the other
// letters of U+0400–U+040F). Everything else, malformed bytes included, is kept as it was.
#pragma once

#include <string>
#include <string_view>

namespace levels {

std::string lowerUtf8(std::string_view s);

}  // namespace levels
