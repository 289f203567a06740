// The scenario language's words and values: splitting lines, strings, comments, durations,
// dates.
#include <gtest/gtest.h>

#include "platform/headless/scenario/scenario_words.h"

namespace vx {
namespace {

// Runs the scenario language's word splitter and its duration, number and date parsers over tables
// of good and bad input. Each parser reports success as a bool and hands its result back through
// an argument, so the tests check both. The helper here flattens words to strings, marking quoted
// ones with "q:", so one comparison covers text and quoting: an empty string shows up as "q:", not
// as a missing word.
std::vector<std::string> texts(const std::vector<Word>& words) {
  std::vector<std::string> out;
  for (auto& w : words) out.push_back((w.quoted ? "q:" : "") + w.text);
  return out;
}

TEST(ScenarioWords, SplitsWordsStringsAndComments) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  } cases[] = {
      {"tap  Levels/7/Apple", {"tap", "Levels/7/Apple"}},
      {"\t expect text T \"two words\"  ", {"expect", "text", "T", "q:two words"}},
      {R"(expect text T "say \"hi\" \\ ok")", {"expect", "text", "T", R"(q:say "hi" \ ok)"}},
      {"expect text T \"\"", {"expect", "text", "T", "q:"}},
      {"start # a comment", {"start"}},
      {"# only a comment", {}},
      {"", {}},
      {"expect text T \"# not a comment\"", {"expect", "text", "T", "q:# not a comment"}},
      // A '#' inside a word is a child step, not a comment.
      {"tap GameManager.KvadratLVL[1]/#0/#0", {"tap", "GameManager.KvadratLVL[1]/#0/#0"}},
      // A string inside a word stays as written, for a binding's argument.
      {R"(click @Hints.Show("a \"b\" c")/#0)", {"click", R"(@Hints.Show("a \"b\" c")/#0)"}},
      {"start\r", {"start"}},
  };
  for (const Case& c : cases) {
    std::vector<Word> words;
    std::string error;
    // Stops the test at the first line that fails to split, since the word list would mean nothing
    // after that.
    ASSERT_TRUE(splitWords(c.line, words, error)) << c.line << ": " << error;
    EXPECT_EQ(texts(words), c.words) << c.line;
  }
}

TEST(ScenarioWords, RejectsBrokenStrings) {
  for (const char* line : {"expect text T \"open", R"(expect text T "bad \n escape")",
                           "expect text T \"a\"b", R"(type T "ends with \")"}) {
    std::vector<Word> words;
    std::string error;
    EXPECT_FALSE(splitWords(line, words, error)) << line;
    EXPECT_FALSE(error.empty()) << line;
  }
}

TEST(ScenarioWords, Durations) {
  struct Case {
    const char* text;
    double seconds;
  } good[] = {
      {"1.5", 1.5},    {"0", 0},       {"500ms", 0.5},  {"30s", 30},      {"90m", 5400},
      {"12h", 43200},  {"1d", 86400},  {"1d2h", 93600}, {"1h30m", 5400},  {"2m30s", 150},
      {"-1d", -86400}, {"-1.5", -1.5}, {"0.5h", 1800},  {"1s500ms", 1.5}, {"+2s", 2},
  };
  for (const Case& c : good) {
    // A value no case expects, so a parser that returns true without storing a result still fails.
    double s = -999;
    EXPECT_TRUE(parseDuration(c.text, s)) << c.text;
    // Parts add up: "1d2h" is 86400 + 7200 = 93600. A number with no unit counts as seconds.
    EXPECT_DOUBLE_EQ(s, c.seconds) << c.text;
  }
  // A unitless number is accepted only by itself, so "1d30" fails; exponents are refused here,
  // though parseNumber takes them.
  for (const char* bad : {"", "-", "s", "1x", "1d30", "1..5", "1.5.2s", "ms", "1 d", "d1", "1e3"}) {
    double s;
    EXPECT_FALSE(parseDuration(bad, s)) << bad;
  }
}

TEST(ScenarioWords, Numbers) {
  long long i;
  EXPECT_TRUE(parseInt("-42", i));
  EXPECT_EQ(i, -42);
  // The last entry exceeds the long long range (about 9.2e18) and must be refused, not wrapped or
  // clamped.
  for (const char* bad : {"", "-", "4.0", "0x10", "12a", "99999999999999999999"})
    EXPECT_FALSE(parseInt(bad, i)) << bad;
  double d;
  EXPECT_TRUE(parseNumber("-12.5", d));
  EXPECT_DOUBLE_EQ(d, -12.5);
  EXPECT_TRUE(parseNumber("1e-3", d));
  EXPECT_DOUBLE_EQ(d, 0.001);
  // strtod alone would accept "inf", "nan", hex floats and leading spaces, so these cases hold
  // parseNumber to a stricter form.
  for (const char* bad : {"", "1,5", "inf", "nan", "0x1p3", "3 ", " 3"})
    EXPECT_FALSE(parseNumber(bad, d)) << bad;
}

TEST(ScenarioWords, DatesAndTimes) {
  LocalDateTime t;
  ASSERT_TRUE(parseDateTime("2028-02-29", "23:59:58", t));
  EXPECT_EQ(t.year, 2028);
  EXPECT_EQ(t.month, 2);
  EXPECT_EQ(t.day, 29);
  EXPECT_EQ(t.hour, 23);
  EXPECT_EQ(t.minute, 59);
  EXPECT_EQ(t.second, 58);
  // Covers days checked against month and leap year (2027 has no 29 February, April ends at 30),
  // hour 24, minute 60, and the fixed shape: two-digit months, dashes, seconds present.
  const char* bad[][2] = {{"2027-02-29", "10:00:00"}, {"2026-13-01", "10:00:00"},
                          {"2026-04-31", "10:00:00"}, {"2026-01-01", "24:00:00"},
                          {"2026-1-01", "10:00:00"},  {"2026-01-01", "10:00"},
                          {"2026/01/01", "10:00:00"}, {"2026-01-01", "10:60:00"}};
  for (auto& b : bad) EXPECT_FALSE(parseDateTime(b[0], b[1], t)) << b[0] << " " << b[1];
}

}  // namespace
}  // namespace vx
