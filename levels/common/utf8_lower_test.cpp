#include "levels/common/utf8_lower.h"

#include <gtest/gtest.h>

#include <ostream>

namespace levels {
namespace {

struct LowerCase {
  const char* in;
  const char* out;
};
std::ostream& operator<<(std::ostream& os, const LowerCase& c) {
  return os << '"' << c.in << '"';
}

class SharedLowerCase : public ::testing::TestWithParam<LowerCase> {};

TEST_P(SharedLowerCase, LowersLatinAndCyrillicOnly) {
  EXPECT_EQ(lowerUtf8(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Shared, SharedLowerCase,
    ::testing::Values(
        LowerCase{"", ""}, LowerCase{"Two 2 TWO!", "two 2 two!"}, LowerCase{"@[`{AZaz", "@[`{azaz"},
        LowerCase{"ДЕВЯТЬ", "девять"}, LowerCase{"ВосемьДесят Семь", "восемьдесят семь"},
        LowerCase{"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "абвгдежзийклмнопрстуфхцчшщъыьэюя"},
        LowerCase{"ЁЖИК ёжик", "ёжик ёжик"}, LowerCase{"ЄІЇЎЂЏ", "єіїўђџ"},
        LowerCase{"ÀÉÎÕÜÇÑØÞ", "àéîõüçñøþ"},
        // The rest of Cyrillic: Ukrainian Ґ, Kazakh, Tatar, Bashkir letters.
        LowerCase{"ҐАНОК Ґанок", "ґанок ґанок"}, LowerCase{"ӘҒҚҢӨҰҮҺ", "әғқңөұүһ"},
        LowerCase{"ѢӀӁӐԀԮ", "ѣӏӂӑԁԯ"},
        // Latin Extended-A pairs its letters, capital first; the small Ÿ is ÿ of Latin-1.
        LowerCase{"ĀĆĐĘĞĲĶ", "āćđęğĳķ"}, LowerCase{"ĹĽŁŇ", "ĺľłň"}, LowerCase{"ŊŐŒŘŠŰŶ", "ŋőœřšűŷ"},
        LowerCase{"ŸŹŻŽ", "ÿźżž"}, LowerCase{"āłž ґә", "āłž ґә"},
        // The multiplication sign sits among the capitals; ß and ÿ have none.
        LowerCase{"×÷ßÿ", "×÷ßÿ"}, LowerCase{"Ω€🍎", "Ω€🍎"},
        // Malformed bytes stay as they were: a lone lead byte, a stray continuation.
        LowerCase{"A\xD0", "a\xD0"}, LowerCase{"\x90Z\xC3", "\x90z\xC3"}));

}  // namespace
}  // namespace levels
