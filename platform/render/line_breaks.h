// Where a text that does not fit its width breaks into lines. As few lines as the width allows,
// made as even as they can be, so no line ends up holding one word alone, and broken between
// sentences rather than inside one where the lines allow. A number stays with its unit
// ("28 days"), a number ending a sentence stays with the word before it ("take away 2."), a sign
// stays between its numbers ("3 + 3 = 9"), and a one-letter word stays with the next.
// Line breaks already in the text are kept.
#pragma once

#include <functional>
#include <string>

namespace vx {

// The width in pixels of one line of text.
using MeasureLine = std::function<int(const std::string&)>;

// `text` with a '\n' at each chosen break (spaces there removed); unchanged where it fits.
std::string breakLines(const std::string& text, int width, const MeasureLine& measure);

}  // namespace vx
