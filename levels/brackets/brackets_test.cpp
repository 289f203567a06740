// The two brackets dragged round 2 + 3, on a hand-built scene: arrival in either order, the
// wrong spot, the size on pick-up and the turn of the second bracket while it is held.
#include <gtest/gtest.h>

#include <cmath>

#include "levels/brackets/Bracket1.h"
#include "levels/brackets/Bracket2.h"
#include "levels/brackets/ManagerLevel34.h"
#include "levels/common/level_test_scene.h"

namespace levels::test {
namespace {

const vx::Vec3 kOpenAt{-20, -35}, kCloseAt{20, -35};
const vx::Vec3 kLeftSpot{-33, 22}, kRightSpot{-5, 22};

struct Brackets {
  LevelScene s;
  ManagerLevel34* manager = s.add<ManagerLevel34>(
      s.e.createObject("Manager"), [this](ManagerLevel34& m) { m._prefabTrue = s.success.get(); });
  vx::GameObject* placedOpen = hidden("PlacedOpen");
  vx::GameObject* placedClose = hidden("PlacedClose");
  vx::GameObject* open = bracket("Open", kOpenAt);
  vx::GameObject* close = bracket("Close", kCloseAt);
  Brackets() {
    spot("LeftSpot", "2Brac", kLeftSpot);
    spot("RightSpot", "1Brac", kRightSpot);
    s.add<Bracket1>(open, [this](Bracket1& b) {
      b.bracketTrue = placedOpen;
      b.manager = manager;
    });
    s.add<Bracket2>(close, [this](Bracket2& b) {
      b.bracketTrue = placedClose;
      b.manager = manager;
    });
  }
  vx::GameObject* hidden(const char* name) {
    vx::GameObject* o = s.e.createObject(name);
    o->setActive(false);
    return o;
  }
  void spot(const char* name, const char* tag, vx::Vec3 at) {
    vx::GameObject* o = s.e.createObject(name);
    o->setTag(tag);
    o->setPosition(at);
    s.add<vx::BoxCollider2D>(o, [](vx::BoxCollider2D& b) {
      b.size = {6, 16};
      b.isTrigger = true;
    });
  }
  vx::GameObject* bracket(const char* name, vx::Vec3 at) {
    vx::GameObject* o = draggable(s, name, at, {7, 20});
    o->setLocalScale({0.8f, 0.8f, 1});
    return o;
  }
  void drag(vx::Vec3 from, vx::Vec3 to, float steps = 20) {
    s.press(from);
    for (float i = 1; i <= steps; ++i) s.moveTo(from + (to - from) * (i / steps));
    s.release(to);
  }
};

class BracketsOrder : public ::testing::TestWithParam<bool> {};

// One bracket in place shows it and signals nothing; the second spawns one success at the
// origin, whichever comes first. Each bracket is gone once placed.
TEST_P(BracketsOrder, SecondArrivalWinsOnce) {
  Brackets b;
  bool openFirst = GetParam();
  auto placeOpen = [&] { b.drag(kOpenAt, kLeftSpot); };
  auto placeClose = [&] { b.drag(kCloseAt, kRightSpot); };
  if (openFirst)
    placeOpen();
  else
    placeClose();
  b.s.frames(5);
  EXPECT_EQ(b.s.spawns.size(), 0u);
  EXPECT_EQ(b.placedOpen->activeSelf(), openFirst);
  EXPECT_EQ(b.placedClose->activeSelf(), !openFirst);
  if (openFirst)
    placeClose();
  else
    placeOpen();
  b.s.frames(5);
  ASSERT_EQ(b.s.count("Success"), 1);
  EXPECT_EQ(b.s.spawns[0].position, (vx::Vec3{0, 0, 0}));
  EXPECT_TRUE(b.placedOpen->activeSelf());
  EXPECT_TRUE(b.placedClose->activeSelf());
  EXPECT_EQ(b.s.e.find("Open"), nullptr);
  EXPECT_EQ(b.s.e.find("Close"), nullptr);
  EXPECT_TRUE(b.manager->bracket1IsCorrect);
  EXPECT_TRUE(b.manager->bracket2IsCorrect);
}

INSTANTIATE_TEST_SUITE_P(Brackets, BracketsOrder, ::testing::Bool());

// Each bracket takes only its own spot: swapped, nothing arrives.
TEST(BracketsSpots, EachBracketTakesOnlyItsOwnSpot) {
  Brackets b;
  b.drag(kOpenAt, kRightSpot);
  b.drag(kCloseAt, kLeftSpot);
  b.s.frames(5);
  EXPECT_EQ(b.s.spawns.size(), 0u);
  EXPECT_FALSE(b.placedOpen->activeSelf());
  EXPECT_FALSE(b.placedClose->activeSelf());
  EXPECT_NE(b.s.e.find("Open"), nullptr);
  EXPECT_FALSE(b.manager->bracket1IsCorrect || b.manager->bracket2IsCorrect);
}

// Picked up, the first bracket takes its full size at once; the second only once dragged.
TEST(BracketsSize, PickedUpTheyTakeTheirFullSize) {
  Brackets b;
  b.s.press(kOpenAt);
  EXPECT_EQ(b.open->localScale(), (vx::Vec3{1, 1, 0}));
  b.s.release(kOpenAt);
  EXPECT_EQ(b.close->localScale().x, 0.8f);
  b.s.press(kCloseAt);
  EXPECT_EQ(b.close->localScale(), (vx::Vec3{1, 1, 0}));
}

// The second bracket turns toward a half turn only while held, by 3.2 x frame time of the
// rest each frame, on scaled time; let go, it keeps its turn.
TEST(BracketsTurn, TurnsOnlyWhileHeld) {
  Brackets b;
  b.s.frames(10);
  EXPECT_EQ(b.close->rotation(), 0);
  b.s.press(kCloseAt);
  float expected = 180 * 3.2f * kFrame;
  EXPECT_NEAR(b.close->rotation(), expected, 0.01f);
  b.s.e.time().timeScale = 0;
  b.s.frames(10);
  EXPECT_NEAR(b.close->rotation(), expected, 0.01f);
  b.s.e.time().timeScale = 1;
  b.s.frames(9);
  for (int i = 0; i < 9; ++i) expected += (180 - expected) * 3.2f * kFrame;
  EXPECT_NEAR(b.close->rotation(), expected, 0.05f);
  b.s.release(kCloseAt);
  float released = b.close->rotation();
  b.s.frames(30);
  EXPECT_EQ(b.close->rotation(), released);
  b.s.press(kCloseAt);
  b.s.frames(240);
  EXPECT_NEAR(std::fabs(b.close->rotation()), 180, 0.1f);
}

}  // namespace
}  // namespace levels::test
