// The typed answer: what counts as right, the guard, and the content check that keeps an empty
// or capitalised answer out of the levels.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/input_field.h"
#include "levels/common/level_test_scene.h"
#include "levels/shared/TextReplies.h"

namespace levels::test {
namespace {

// One case: the level's authored answer in digits and in words, what the player types, and whether
// that counts as right.
struct Typed {
  const char* number;
  const char* letter;
  const char* text;
  bool right;
};
// GoogleTest prints a failing parameter through this operator; without it the report would show
// the struct's raw bytes instead of the typed text.
std::ostream& operator<<(std::ostream& os, const Typed& c) {
  return os << "typed \"" << c.text << "\" for \"" << c.number << "\" / \"" << c.letter << '"';
}

// The TEST_F cases below share this fixture with the TEST_P one. They must not call GetParam(),
// which has a value only inside a TEST_P.
class SharedTextReplies : public ::testing::TestWithParam<Typed> {
 protected:
  // Builds the input field and the answer component on two separate objects, joined only by iF.
  // Call it once per test: a second call would point `field` at a new input while the first
  // component still reads the old one.
  TextReplies* make(const std::string& number, const std::string& letter) {
    vx::GameObject* f = s.e.createObject("Answer");
    field = f->addComponent<vx::InputField>();
    return s.add<TextReplies>(s.e.createObject("Ok"), [&](TextReplies& r) {
      r.iF = field;
      r._prefabTrue = s.success.get();
      r._prefabFalse = s.failure.get();
      r._answerNumber = number;
      r._answerLetter = letter;
    });
  }
  // GoogleTest constructs a new fixture for each test, so the spawn counts start from nothing
  // every time.
  LevelScene s;
  // Null until make() has run, so a test has to call make() before it types anything.
  vx::InputField* field = nullptr;
};

TEST_P(SharedTextReplies, ComparesDigitsExactlyAndWordsLowerCased) {
  const Typed& c = GetParam();
  TextReplies* r = make(c.number, c.letter);
  field->setText(c.text);
  r->ButtonAnswer();
  // Exactly one marker per press: a right answer gives 1 success and 0 failures, a wrong one 0 and
  // 1.
  EXPECT_EQ(s.count("Success"), c.right ? 1 : 0);
  EXPECT_EQ(s.count("Failure"), c.right ? 0 : 1);
  // ASSERT rather than EXPECT, because the next line indexes spawns[0] and must not run on an
  // empty list.
  ASSERT_EQ(s.spawns.size(), 1u);
  EXPECT_EQ(s.spawns[0].position, (vx::Vec3{0, 0, 0}));
  // The lower-casing works on a copy: after "ДВА" is accepted, the field still shows "ДВА".
  EXPECT_EQ(field->text, c.text);
}

// Nothing is trimmed, so " 2" and "два " fail, and digits are compared as text, so "02" is not
// "2". "ЁЖ" has a case of its own because ё lies outside the contiguous а to я range in Unicode,
// where a simple offset between cases would miss it.
INSTANTIATE_TEST_SUITE_P(
    Shared, SharedTextReplies,
    ::testing::Values(Typed{"2", "два", "2", true}, Typed{"2", "два", " 2", false},
                      Typed{"2", "два", "2 ", false}, Typed{"2", "два", "02", false},
                      Typed{"2", "два", "два", true}, Typed{"2", "два", "ДВА", true},
                      Typed{"2", "два", "Два", true}, Typed{"2", "два", "дВа", true},
                      Typed{"2", "два", "два ", false}, Typed{"2", "два", "two", false},
                      Typed{"2", "два", "", false},
                      Typed{"87", "восемьдесят семь", "ВОСЕМЬДЕСЯТ СЕМЬ", true},
                      Typed{"87", "восемьдесят семь", "восемьдесятсемь", false},
                      Typed{"9", "девять", "ДЕВЯТЬ", true}, Typed{"9", "nine", "NiNe", true},
                      // The digits are compared as typed, before any lower-casing.
                      Typed{"A1", "a1", "A1", true}, Typed{"A1", "x", "a1", false},
                      Typed{"ёж", "ёж", "ЁЖ", true},
                      // As authored, an empty answer accepts an empty submission (the content
                      // check keeps such a level out of the game).
                      Typed{"", "два", "", true}));

// One success per load, however often the right answer is sent; every wrong press fails, also
// after the win.
TEST_F(SharedTextReplies, RightAnswerWinsOnceWrongOnesAlwaysFail) {
  // Five presses: 8 fails, 9 wins, the second 9 and the word spawn nothing, 10 fails. That leaves
  // 1 success and 2 failures.
  TextReplies* r = make("9", "девять");
  field->setText("8");
  r->ButtonAnswer();
  field->setText("9");
  r->ButtonAnswer();
  r->ButtonAnswer();
  // The word is the other way to be right, and it shares the single success with the digits.
  field->setText("ДЕВЯТЬ");
  r->ButtonAnswer();
  field->setText("10");
  r->ButtonAnswer();
  EXPECT_EQ(s.count("Success"), 1);
  EXPECT_EQ(s.count("Failure"), 2);
}

// The answer button reaches it by name.
TEST_F(SharedTextReplies, AnswerButtonCallsItByName) {
  TextReplies* r = make("2", "два");
  field->setText("2");
  // The name is a plain string, so the compiler would not notice a renamed method; this
  // expectation does.
  EXPECT_TRUE(s.e.callMethod(*r, "ButtonAnswer", vx::MethodArg::none()));
  EXPECT_EQ(s.count("Success"), 1);
}

// One authored pair of answers and the issue lines the content check should report for it; an
// empty list means the pair passes.
struct AnswerCheck {
  const char* number;
  const char* letter;
  std::vector<std::string> issues;
};
std::ostream& operator<<(std::ostream& os, const AnswerCheck& c) {
  return os << '"' << c.number << "\" / \"" << c.letter << '"';
}

class SharedTextRepliesCheck : public ::testing::TestWithParam<AnswerCheck> {};

TEST_P(SharedTextRepliesCheck, RejectsEmptyAndCapitalisedAnswersNamingTheLevel) {
  const AnswerCheck& c = GetParam();
  // The brace depth matters to the JSON: the innermost pair is a key with its value, the next
  // level an object, the outer one the array of components.
  nlohmann::json field = {{"name", "Field"}, {"components", {{{"type", "InputField"}}}}};
  nlohmann::json ok = {{"name", "Ok"},
                       {"components",
                        {{{"type", "TextReplies"},
                          {"iF", "Levels/44/Field"},
                          {"_prefabTrue", "@Success"},
                          {"_prefabFalse", "@Failure"},
                          {"_answerNumber", c.number},
                          {"_answerLetter", c.letter}}}}};
  // The lists are compared whole, so an additional, missing or reordered issue on the Ok object
  // fails the case.
  EXPECT_EQ(issueLines(checkScene(levelFile("44", {field, ok})), "Levels/44/Ok"), c.issues);
}

// Each bad pair breaks one rule in one field and expects a single line. An empty word reports only
// that it is empty, and one capital, as in "Девять", is enough to be refused.
INSTANTIATE_TEST_SUITE_P(
    Shared, SharedTextRepliesCheck,
    ::testing::Values(
        AnswerCheck{"9", "девять", {}}, AnswerCheck{"87", "восемьдесят семь", {}},
        AnswerCheck{"",
                    "девять",
                    {"error _answerNumber: level 44: empty, so an empty answer would win the "
                     "level"}},
        AnswerCheck{"9",
                    "",
                    {"error _answerLetter: level 44: empty, so an empty answer would win the "
                     "level"}},
        AnswerCheck{"9",
                    "Девять",
                    {"error _answerLetter: level 44: \"Девять\" is not lower case; the "
                     "lower-cased typed text never matches it"}},
        AnswerCheck{"9",
                    "NINE",
                    {"error _answerLetter: level 44: \"NINE\" is not lower case; the "
                     "lower-cased typed text never matches it"}}));

}  // namespace
}  // namespace levels::test
