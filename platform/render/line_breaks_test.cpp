// Where wrapped texts break, measured in a font of equal letters (10 pixels each, a space too).
#include "platform/render/line_breaks.h"

#include <gtest/gtest.h>

#include <string>

namespace vx {
namespace {

int letters(const std::string& s) {
  int n = 0;
  for (char c : s)
    n += (static_cast<unsigned char>(c) & 0xc0) != 0x80 ? 1 : 0;  // one per UTF-8 character
  return n * 10;
}

struct BreakCase {
  const char* text;
  int width;
  const char* lines;
};

TEST(LineBreaks, EvenLinesWithNumbersKeptWithTheirUnitsAndSigns) {
  const BreakCase cases[] = {
      // Fits: unchanged.
      {"How many months have 28 days?", 400, "How many months have 28 days?"},
      // The first fit would leave "дней?" alone; the number goes with its unit, lines even.
      {"В скольких месяцах есть 28 дней?", 300, "В скольких месяцах\nесть 28 дней?"},
      // The first fit would leave "= 9" alone: a formula is not broken, and is not alone there.
      {"Сделай равенство верным: 3 + 3 = 9", 300, "Сделай равенство\nверным: 3 + 3 = 9"},
      // A number that ends a sentence stays with the word before it.
      {"You have 3 apples and take away 2. How many do you have?", 300,
       "You have 3 apples and take\naway 2. How many do you have?"},
      // Between sentences rather than inside one, though the lines are less even.
      {"Open the safe. The code is on the note.", 260, "Open the safe.\nThe code is on the note."},
      // A one-letter word goes with the next one; a word is not left alone on a line.
      {"Сколько яблок у тебя?", 150, "Сколько яблок\nу тебя?"},
      // Breaks already in the text stay; each paragraph is set on its own.
      {"Один два три\nчетыре пять шесть семь", 130, "Один два три\nчетыре пять\nшесть семь"},
      // A formula wider than the line breaks at its spaces after all.
      {"1 + 2 + 3 + 4 + 5 + 6", 110, "1 + 2 + 3\n+ 4 + 5 + 6"},
      // One word wider than the line: nothing to do.
      {"Достопримечательность", 100, "Достопримечательность"},
  };
  for (const BreakCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(breakLines(c.text, c.width, letters), c.lines);
  }
}

}  // namespace
}  // namespace vx
