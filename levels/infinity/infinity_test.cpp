// The eight that lies down as infinity, on a hand-built scene: the taps and the easing.
#include <gtest/gtest.h>

#include "levels/common/level_test_scene.h"
#include "levels/infinity/RotateInInfinite.h"

namespace levels::test {
namespace {

struct Eight {
  LevelScene s;
  vx::GameObject* figure = s.card("Eight", {0, 12}, {20, 20});
  RotateInInfinite* script = s.add<RotateInInfinite>(
      figure, [this](RotateInInfinite& r) { r._prefabTrue = s.success.get(); });
};

// The first tap only starts the turn; the second spawns the success at the pointer (depth 0,
// no turn, no parent); a third spawns nothing.
TEST(InfinityTaps, SecondTapWinsOnce) {
  Eight l;
  l.s.tap({2, 14});
  EXPECT_TRUE(l.script->isClicked);
  EXPECT_EQ(l.s.spawns.size(), 0u);
  l.s.tap({-3, 10});
  ASSERT_EQ(l.s.count("Success"), 1);
  EXPECT_NEAR(l.s.spawns[0].position.x, -3, 0.01f);
  EXPECT_NEAR(l.s.spawns[0].position.y, 10, 0.01f);
  EXPECT_EQ(l.s.spawns[0].position.z, 0);
  EXPECT_EQ(l.s.spawns[0].rotation, 0);
  EXPECT_FALSE(l.s.spawns[0].hasParent);
  l.s.tap({0, 12});
  EXPECT_EQ(l.s.spawns.size(), 1u);
}

// A press beside the figure neither starts it nor counts as the first tap.
TEST(InfinityTaps, PressElsewhereDoesNothing) {
  Eight l;
  l.s.tap({30, -30});
  l.s.frames(30);
  EXPECT_FALSE(l.script->isClicked);
  EXPECT_EQ(l.figure->rotation(), 0);
  l.s.tap({0, 12});
  EXPECT_EQ(l.s.spawns.size(), 0u);
}

// After the first press it eases toward 90 degrees by 3.2 x frame time of the rest each frame,
// on scaled time: at time scale 0 it stands still. Untouched, it never turns.
TEST(InfinityTurn, EasesTowardAQuarterTurnOnScaledTime) {
  Eight l;
  l.s.frames(10);
  EXPECT_EQ(l.figure->rotation(), 0);
  l.s.press({0, 12});
  // The press frame itself already eases once.
  float expected = 90 * 3.2f * kFrame;
  EXPECT_NEAR(l.figure->rotation(), expected, 0.01f);
  l.s.e.time().timeScale = 0;
  l.s.frames(20);
  EXPECT_NEAR(l.figure->rotation(), expected, 0.01f);
  l.s.e.time().timeScale = 1;
  l.s.frame();
  expected += (90 - expected) * 3.2f * kFrame;
  EXPECT_NEAR(l.figure->rotation(), expected, 0.01f);
  l.s.frames(180);
  EXPECT_NEAR(l.figure->rotation(), 90, 0.05f);
}

// A long frame (factor above 1) lands on the quarter turn, never past it.
TEST(InfinityTurn, LongFrameStopsAtTheQuarterTurn) {
  Eight l;
  l.s.tap({0, 12});
  l.s.frame(0.5f);
  EXPECT_NEAR(l.figure->rotation(), 90, 1e-3);
}

}  // namespace
}  // namespace levels::test
