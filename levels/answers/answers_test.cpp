// The answer taps (AnswerTap and the classes the levels name) on a hand-built scene: which event
// each one takes, where the copy goes, the success guard, and the extra effects of NoAnswerX and
// ButtNit.
#include <gtest/gtest.h>

#include <ostream>

#include <string_view>

#include "engine/audio/audio.h"
#include "engine/core/methods.h"
#include "engine/ui/input_field.h"
#include "levels/answers/ButtNit.h"
#include "levels/answers/NoAnswerX.h"
#include "levels/common/level_test_scene.h"

namespace levels::test {
namespace {

// Sets one reference field by its content name.
class SetRef : public vx::PartialFieldVisitor {
 public:
  SetRef(const char* name, vx::ObjRef value) : name_(name), value_(value) {}
  void visit(const char* n, vx::ObjRef& r) override {
    if (name_ == n) r = value_;
  }

 private:
  std::string_view name_;
  vx::ObjRef value_;
};

// An answer tap of the named class on a card at `at`, its template field set.
vx::Component* answerCard(LevelScene& s, const std::string& cls, vx::Vec3 at) {
  auto c = vx::ComponentRegistry::create(cls);
  EXPECT_TRUE(c) << cls << " is not registered";
  SetRef t("_prefabTrue", s.success.get()), f("_prefabFalse", s.failure.get());
  c->fields(t);
  c->fields(f);
  return s.card(cls, at)->addComponent(c);
}

void expectNear(vx::Vec3 got, vx::Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
  EXPECT_EQ(got.z, 0);
}

class AnswerRightTap : public ::testing::TestWithParam<const char*> {};

// Two quick taps give one success copy, at the pointer (depth 0, no turn, no parent); a wrong
// tap after the win still fails.
TEST_P(AnswerRightTap, SpawnsOneSuccessAtThePointer) {
  LevelScene s;
  answerCard(s, GetParam(), {10, 20, 3});
  answerCard(s, "NoLot", {-20, -20});
  s.tap({12, 21});
  s.tap({11, 19});
  ASSERT_EQ(s.count("Success"), 1);
  expectNear(s.spawns[0].position, {12, 21, 0});
  EXPECT_EQ(s.spawns[0].rotation, 0);
  EXPECT_FALSE(s.spawns[0].hasParent);
  s.tap({-20, -20});
  EXPECT_EQ(s.count("Failure"), 1);
  EXPECT_EQ(s.count("Success"), 1);
}

INSTANTIATE_TEST_SUITE_P(Answer, AnswerRightTap,
                         ::testing::Values("Lot", "X", "SaltWin", "WinTextButton", "SmallNumber",
                                           "Croco", "WinWind2", "WinEag", "WordBoll", "Panda",
                                           "WinLevel62", "YesWin63"));

class AnswerWrongTap : public ::testing::TestWithParam<const char*> {};

// Every press gives its own failure copy at the pointer; a press beside the card gives none.
TEST_P(AnswerWrongTap, SpawnsAFailureOnEveryPress) {
  LevelScene s;
  answerCard(s, GetParam(), {0, -35});
  s.tap({-3, -33});
  s.tap({0, -35});
  s.tap({4, -38});
  s.tap({20, -35});
  ASSERT_EQ(s.count("Failure"), 3);
  expectNear(s.spawns[0].position, {-3, -33, 0});
  expectNear(s.spawns[2].position, {4, -38, 0});
  EXPECT_EQ(s.count("Success"), 0);
}

INSTANTIATE_TEST_SUITE_P(Answer, AnswerWrongTap,
                         ::testing::Values("NoLot", "NoFaikWindow", "NoWinThisIsNotSalt",
                                           "NoAnswer", "NoCroco", "NoInfin", "NBx", "NoWinEag",
                                           "NoWinBoll", "NoLevel62", "NoWin63", "NoPandaThis",
                                           "NoAnswerX", "ButtNit"));

// The press alone decides for the taps above: the copy appears on the press, before any release.
TEST(AnswerTapEvent, PressTapsActOnThePressNotTheRelease) {
  LevelScene s;
  answerCard(s, "Lot", {0, 0});
  answerCard(s, "NoLot", {20, 0});
  s.press({0, 0});
  EXPECT_EQ(s.count("Success"), 1);
  s.release({0, 0});
  s.press({20, 0});
  s.moveTo({30, 30});
  EXPECT_EQ(s.count("Failure"), 1);
  s.release({30, 30});
  EXPECT_EQ(s.count("Failure"), 1);
}

struct ReleaseCase {
  const char* cls;
  vx::Vec3 pressAt, releaseAt;
  int failures;
};
std::ostream& operator<<(std::ostream& os, const ReleaseCase& c) {
  return os << c.cls << " pressed at " << c.pressAt.x << "," << c.pressAt.y << " released at "
            << c.releaseAt.x << "," << c.releaseAt.y;
}

class AnswerReleaseTap : public ::testing::TestWithParam<ReleaseCase> {};

// NWindw fails on any release of a press that began on it, where the finger is lifted; NoTablo
// only when the release is over it too. Neither reacts to the press, nor to a press elsewhere.
TEST_P(AnswerReleaseTap, FailsOnItsKindOfRelease) {
  const ReleaseCase& c = GetParam();
  LevelScene s;
  answerCard(s, c.cls, {0, 0});
  s.press(c.pressAt);
  EXPECT_EQ(s.count("Failure"), 0);
  s.moveTo(c.releaseAt);
  s.release(c.releaseAt);
  ASSERT_EQ(s.count("Failure"), c.failures);
  if (c.failures) expectNear(s.spawns[0].position, c.releaseAt);
}

INSTANTIATE_TEST_SUITE_P(Answer, AnswerReleaseTap,
                         ::testing::Values(ReleaseCase{"NWindw", {1, 1}, {2, -2}, 1},
                                           ReleaseCase{"NWindw", {1, 1}, {25, 30}, 1},
                                           ReleaseCase{"NWindw", {25, 30}, {1, 1}, 0},
                                           ReleaseCase{"NoTablo", {1, 1}, {2, -2}, 1},
                                           ReleaseCase{"NoTablo", {1, 1}, {25, 30}, 0},
                                           ReleaseCase{"NoTablo", {25, 30}, {1, 1}, 0}));

// The colour buttons answer through OnDown, bound by name to an interface press.
TEST(AnswerOnDown, ColourButtonsAnswerThroughTheirBoundMethod) {
  LevelScene s;
  vx::Component* black = answerCard(s, "ColorSelection", {-20, 0});
  vx::Component* white = answerCard(s, "NoColorWhite", {20, 0});
  s.e.input().mouseMove(s.screen({5, 7}));
  s.frame();
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(s.e.callMethod(*black, "OnDown", vx::MethodArg::none()));
    ASSERT_TRUE(s.e.callMethod(*white, "OnDown", vx::MethodArg::none()));
  }
  EXPECT_EQ(s.count("Success"), 1);
  EXPECT_EQ(s.count("Failure"), 2);
  expectNear(s.spawns[0].position, {5, 7, 0});
  // A press on the world object alone is no interface press.
  s.tap({-20, 0});
  EXPECT_EQ(s.count("Success"), 1);
  // Answers taken by a press offer no OnDown for a binding to call.
  vx::Component* lot = answerCard(s, "Lot", {0, -30});
  EXPECT_FALSE(s.e.callMethod(*lot, "OnDown", vx::MethodArg::none()));
}

TEST(AnswerNoAnswerX, EmptiesTheFieldOnEveryPress) {
  LevelScene s;
  auto* x = static_cast<NoAnswerX*>(answerCard(s, "NoAnswerX", {25, 38}));
  vx::GameObject* fieldObj = s.e.createObject("Email");
  x->textik = fieldObj->addComponent<vx::InputField>();
  x->textik->setText("me@mail.ru");
  s.tap({25, 38});
  EXPECT_EQ(x->textik->text, "");
  x->textik->setText("again");
  s.tap({25, 38});
  EXPECT_EQ(x->textik->text, "");
  EXPECT_EQ(s.count("Failure"), 2);
}

// Sounds and spawns in one log, so their order shows.
TEST(AnswerButtNit, ClicksBeforeTheFailureMarker) {
  // The sound output outlives the engine, which stops every voice as it goes.
  std::vector<std::string> order;
  SoundLog audio(order);
  LevelScene s;
  s.e.setAudio(&audio);
  s.onSpawned = [&](const std::string& name) { order.push_back("spawn " + name); };
  auto* b = static_cast<ButtNit*>(answerCard(s, "ButtNit", {-15, 5}));
  b->audioSource =
      s.add<vx::AudioSource>(b->object(), [](vx::AudioSource& a) { a.clip.name = "click"; });
  s.tap({-15, 5});
  s.tap({-15, 5});
  EXPECT_EQ(order, (std::vector<std::string>{"play click", "spawn Failure", "play click",
                                             "spawn Failure"}));
}

// An answer whose template is not set could never end its level: the check names the level.
TEST(AnswerContentCheck, UnsetTemplateIsAnErrorNamingTheLevel) {
  auto issues = checkScene(levelFile(
      "3",
      {{{"name", "Tiny8"}, {"components", {{{"type", "SmallNumber"}}}}},
       {{"name", "One"}, {"components", {{{"type", "NoAnswer"}, {"_prefabFalse", "@Failure"}}}}}}));
  EXPECT_EQ(issueLines(issues),
            std::vector<std::string>{
                "error _prefabTrue: level 3: not set, so SmallNumber would spawn nothing"});
}

}  // namespace
}  // namespace levels::test
