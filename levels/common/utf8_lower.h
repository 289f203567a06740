// Lower case for typed answers: the Latin letters of ASCII, Latin-1 and Latin Extended-A, and
// every Cyrillic letter (U+0400–U+052F: Russian, Ukrainian Ґ, Belarusian Ў, Kazakh Ә ...).
// Everything else, malformed bytes included, is kept as it was.
#pragma once

#include <string>
#include <string_view>

namespace levels {

std::string lowerUtf8(std::string_view s);

}  // namespace levels
