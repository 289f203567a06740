// The second mitten on a hand-built scene: the area that sends the kitten away, the pairs that
// stand in for each other and the answer that becomes right.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/mitten/DeleteHand.h"
#include "levels/mitten/Prv.h"
#include "levels/mitten/WinVarejka.h"

namespace levels::test {
namespace {

class MittenArea : public ::testing::TestWithParam<const char*> {};

// Only the tag it waits for switches the hand off; leaving again brings nothing back.
TEST_P(MittenArea, OnlyItsTagSwitchesTheHandOff) {
  LevelScene s;
  vx::GameObject* kitten = s.e.createObject("Kitten");
  vx::GameObject* area = s.e.createObject("Area");
  area->setPosition({20, 15});
  s.add<vx::BoxCollider2D>(area, [](vx::BoxCollider2D& b) {
    b.size = {14, 12};
    b.isTrigger = true;
  });
  s.add<DeleteHand>(area, [&](DeleteHand& d) {
    d.hand = kitten;
    d.tagHand = "Yarn";
  });
  vx::GameObject* thing = s.card("Thing", {-20, -42}, {6, 6});
  thing->setTag(GetParam());
  s.add<vx::Rigidbody2D>(thing, [](vx::Rigidbody2D& b) { b.bodyType = "Kinematic"; });
  s.frame();
  thing->setPosition({20, 15});
  s.frames(2);
  thing->setPosition({-20, -42});
  s.frames(2);
  EXPECT_EQ(kitten->activeSelf(), std::string(GetParam()) != "Yarn");
}

INSTANTIATE_TEST_SUITE_P(Mitten, MittenArea, ::testing::Values("Yarn", "yarn", "Player", ""));

struct PairCase {
  bool firstOn, secondOn;
  bool firstAfter, secondAfter;
};
std::ostream& operator<<(std::ostream& os, const PairCase& c) {
  return os << (c.firstOn ? "on" : "off") << "/" << (c.secondOn ? "on" : "off");
}

class MittenPairs : public ::testing::TestWithParam<PairCase> {};

// Each pair ends the frame with at least one of its two on; both off: the second comes on.
TEST_P(MittenPairs, AtLeastOneOfEachPairShows) {
  LevelScene s;
  vx::GameObject* o[6];
  auto* prv = s.add<Prv>(s.e.createObject("Pairs"));
  for (int i = 0; i < 6; ++i) {
    o[i] = s.e.createObject("Entry" + std::to_string(i));
    prv->varej.push_back(o[i]);
  }
  s.frame();
  for (int pair = 0; pair < 3; ++pair) {
    o[2 * pair]->setActive(GetParam().firstOn);
    o[2 * pair + 1]->setActive(GetParam().secondOn);
  }
  s.frame();
  for (int pair = 0; pair < 3; ++pair) {
    SCOPED_TRACE(pair);
    EXPECT_EQ(o[2 * pair]->activeSelf(), GetParam().firstAfter);
    EXPECT_EQ(o[2 * pair + 1]->activeSelf(), GetParam().secondAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(Mitten, MittenPairs,
                         ::testing::Values(PairCase{true, true, true, true},
                                           PairCase{true, false, true, false},
                                           PairCase{false, true, false, true},
                                           PairCase{false, false, false, true}));

struct AnswerScene {
  AnswerScene() {
    kitten = s.e.createObject("Kitten");
    answer = s.add<WinVarejka>(s.card("Mitten", {20, 15}, {16, 16}), [&](WinVarejka& w) {
      w._prefabTrue = s.success.get();
      w._prefabFalse = s.failure.get();
      w.handWin = kitten;
    });
    s.frame();
  }
  LevelScene s;
  vx::GameObject* kitten = nullptr;
  WinVarejka* answer = nullptr;
};

// While the kitten lies there every release fails, at the finger; the press alone does not.
TEST(MittenAnswer, ReleasedTooEarlyItFailsEachTime) {
  AnswerScene a;
  a.s.press({18, 14});
  EXPECT_EQ(a.s.spawns.size(), 0u);
  a.s.release({18, 14});
  a.s.tap({22, 17});
  ASSERT_EQ(a.s.count("Failure"), 2);
  EXPECT_NEAR(a.s.spawns[1].position.x, 22, 0.01f);
  EXPECT_EQ(a.s.count("Success"), 0);
}

// Once the kitten has been seen gone, the mitten wins, once, even if the kitten comes back.
TEST(MittenAnswer, AfterTheKittenLeftItWinsOnce) {
  AnswerScene a;
  a.kitten->setActive(false);
  a.s.frame();
  a.kitten->setActive(true);
  a.s.frame();
  EXPECT_TRUE(a.answer->winv);
  a.s.tap({20, 15});
  a.s.tap({21, 16});
  EXPECT_EQ(a.s.count("Success"), 1);
  EXPECT_EQ(a.s.count("Failure"), 0);
  EXPECT_NEAR(a.s.spawns[0].position.x, 20, 0.01f);
}

}  // namespace
}  // namespace levels::test
