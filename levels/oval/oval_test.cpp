// The oval level's typed number: the answers of each language, compared exactly, the guard and
// the failures after the win.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/statics.h"
#include "engine/ui/input_field.h"
#include "levels/common/level_test_scene.h"
#include "levels/oval/WinTextForOval.h"
#include "localization/LocalizationManager.h"

namespace levels::test {
namespace {

class OvalLevel {
 public:
  explicit OvalLevel(int language) {
    LocalizationManager::localization = language;
    field = s.e.createObject("Answer")->addComponent<vx::InputField>();
    script = s.add<WinTextForOval>(s.e.createObject("Ok"), [this](WinTextForOval& w) {
      w._inputField = field;
      w._prefabTrue = s.success.get();
      w._prefabFalse = s.failure.get();
    });
  }
  ~OvalLevel() { vx::StaticRegistry::resetAll(); }
  void answer(const char* text) {
    field->setText(text);
    s.e.callMethod(*script, "OnDown", {});
  }
  LevelScene s;
  vx::InputField* field = nullptr;
  WinTextForOval* script = nullptr;
};

struct Typed {
  int language;
  const char* text;
  bool right;
};
std::ostream& operator<<(std::ostream& os, const Typed& c) {
  return os << "language " << c.language << " typed \"" << c.text << '"';
}

class OvalAnswer : public ::testing::TestWithParam<Typed> {};

// One marker at the origin: success for the listed texts of the language, failure otherwise.
TEST_P(OvalAnswer, MatchesTheListedTextsExactly) {
  const Typed& c = GetParam();
  OvalLevel l(c.language);
  l.answer(c.text);
  ASSERT_EQ(l.s.spawns.size(), 1u);
  EXPECT_EQ(l.s.spawns[0].original, c.right ? "Success" : "Failure");
  EXPECT_EQ(l.s.spawns[0].position, (vx::Vec3{0, 0, 0}));
  EXPECT_EQ(l.field->text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Oval, OvalAnswer,
    ::testing::Values(Typed{0, "4", true}, Typed{0, "Четыре", true}, Typed{0, "четыре", true},
                      Typed{0, "ЧЕТЫРЕ", false}, Typed{0, "4 ", false}, Typed{0, " 4", false},
                      Typed{0, "2", false}, Typed{0, "two", false}, Typed{0, "", false},
                      Typed{1, "2", true}, Typed{1, "Two", true}, Typed{1, "two", true},
                      Typed{1, "TWO", false}, Typed{1, "two ", false}, Typed{1, "4", false},
                      Typed{1, "четыре", false}, Typed{1, "", false}));

// A right answer confirmed again spawns nothing; a wrong one after the win still fails.
TEST(OvalGuard, OneSuccessThenFailuresStillCount) {
  OvalLevel l(1);
  l.answer("two");
  l.answer("2");
  EXPECT_EQ(l.s.count("Success"), 1);
  EXPECT_TRUE(l.script->t);
  l.answer("3");
  l.answer("3");
  EXPECT_EQ(l.s.count("Failure"), 2);
  EXPECT_EQ(l.s.count("Success"), 1);
}

// A language code other than Russian or English answers nothing at all.
TEST(OvalGuard, UnknownLanguageDoesNothing) {
  OvalLevel l(2);
  l.answer("2");
  l.answer("x");
  EXPECT_TRUE(l.s.spawns.empty());
}

}  // namespace
}  // namespace levels::test
