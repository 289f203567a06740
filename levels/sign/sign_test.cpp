// The turning sign on a hand-built scene: one success in the frame of the first tap, the ease
// toward 45 degrees in scaled time, and nothing from a second tap or a tap beside it.
#include <gtest/gtest.h>

#include "levels/common/level_test_scene.h"
#include "levels/sign/MovementMultiplication.h"

namespace levels::test {
namespace {

struct SignScene : LevelScene {
  SignScene() {
    plus = card("Plus", {-9, 10}, {12, 12});
    sign = add<MovementMultiplication>(
        plus, [&](MovementMultiplication& m) { m._prefabTrue = success.get(); });
  }
  vx::GameObject* plus;
  MovementMultiplication* sign;
};

TEST(SignTurn, FirstTapSpawnsOneSuccessAtOnceAndTheSignEasesTo45) {
  SignScene s;
  s.tap({20, 30});
  s.frames(10);
  EXPECT_EQ(s.plus->rotation(), 0);
  EXPECT_TRUE(s.spawns.empty());

  s.press({-9, 10});  // the press and its frame
  ASSERT_EQ(s.count("Success"), 1);
  EXPECT_EQ(s.spawns[0].position.x, 0);
  EXPECT_EQ(s.spawns[0].position.y, -10);
  EXPECT_FALSE(s.spawns[0].hasParent);
  // One frame: 3.2 x 1/60 of the way.
  EXPECT_NEAR(s.plus->rotation(), 45 * 3.2f / 60, 1e-3);
  s.release({-9, 10});

  float last = s.plus->rotation();
  for (int i = 0; i < 120; ++i) {
    s.frame();
    ASSERT_GT(s.plus->rotation(), last - 1e-4f);
    ASSERT_LE(s.plus->rotation(), 45.0f + 1e-4f);
    last = s.plus->rotation();
  }
  EXPECT_NEAR(s.plus->rotation(), 45, 0.1);
  s.tap({-9, 10});
  s.frames(5);
  EXPECT_EQ(s.count("Success"), 1);
  EXPECT_EQ(s.sign->i, 1);
}

// With the game paused the sign stands still; it turns on when time runs again. The success
// does not wait for time.
TEST(SignTurn, StandsStillWhileTimeScaleIsZero) {
  SignScene s;
  s.e.time().timeScale = 0;
  s.tap({-9, 10});
  s.frames(30);
  EXPECT_EQ(s.plus->rotation(), 0);
  EXPECT_EQ(s.count("Success"), 1);
  s.e.time().timeScale = 0.5f;
  s.frame();
  EXPECT_NEAR(s.plus->rotation(), 45 * 3.2f / 120, 1e-3);
}

}  // namespace
}  // namespace levels::test
