// The fading flame: the alpha after each tap, the success on the fourth, and the tools whose
// arrival is a wrong try.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/fading/Prozrachnost.h"

namespace levels::test {
namespace {

// A flame with its sprite and the component under test, built on the shared level scene. The base
// is constructed first, so its success and failure templates already exist when the constructor
// hands them over.
struct CandleScene : LevelScene {
  CandleScene() {
    flame = area("Flame", {0, 14}, {8, 12});
    picture = add<vx::SpriteRenderer>(flame);
    fade = add<Prozrachnost>(flame, [&](Prozrachnost& p) {
      p._prefabTrue = success.get();
      p._prefabFalse = failure.get();
      p._spriteRenderer = picture;
    });
  }
  vx::GameObject* tool(const std::string& tag, vx::Vec3 at) {
    return carried(tag, at, {8, 8}, tag);
  }
  // Jumps the tool to its new place, then runs three frames so that physics can notice the entry
  // or exit before the test goes on.
  void moveTool(vx::GameObject* o, vx::Vec3 to) {
    o->setPosition(to);
    frames(3);
  }
  vx::GameObject* flame;
  vx::SpriteRenderer* picture;
  Prozrachnost* fade;
};

// A number of taps, with the alpha and the number of successes expected after the last one.
struct Tap {
  int taps;
  float alpha;
  int successes;
};
std::ostream& operator<<(std::ostream& os, const Tap& c) {
  return os << c.taps << " taps";
}

class FadingTaps : public ::testing::TestWithParam<Tap> {};

TEST_P(FadingTaps, EachTapLowersTheAlphaAndTheFourthWins) {
  CandleScene s;
  // The taps land off the flame's centre at {0, 14}, so the position check below can tell a spawn
  // at the pointer from one at the flame.
  for (int i = 0; i < GetParam().taps; ++i) s.tap({1, 15});
  EXPECT_EQ(s.picture->color, (vx::Color{1, 1, 1, GetParam().alpha}));
  EXPECT_EQ(s.count("Success"), GetParam().successes);
  EXPECT_EQ(s.count("Failure"), 0);
  // Before the fourth tap no spawn is expected, so there is no position to look at.
  if (GetParam().successes) {
    EXPECT_NEAR(s.spawns[0].position.x, 1, 0.01);
    EXPECT_NEAR(s.spawns[0].position.y, 15, 0.01);
  }
}

// Four taps are the winning case; five and nine show that further taps neither change the alpha
// nor add a success.
INSTANTIATE_TEST_SUITE_P(Fading, FadingTaps,
                         ::testing::Values(Tap{0, 1, 0}, Tap{1, 0.75f, 0}, Tap{2, 0.5f, 0},
                                           Tap{3, 0.25f, 0}, Tap{4, 0, 1}, Tap{5, 0, 1},
                                           Tap{9, 0, 1}));

// A tap beside the flame counts for nothing.
TEST(FadingTapsBeside, DoNotCount) {
  CandleScene s;
  // The point is well outside the flame, which is 8 by 12 around {0, 14}.
  s.tap({20, -30});
  EXPECT_EQ(s.fade->i, 0);
  EXPECT_EQ(s.picture->color, (vx::Color{1, 1, 1, 1}));
}

// A tag carried into the flame, and whether its arrival should fail.
struct Arrival {
  const char* tag;
  bool wrong;
};
std::ostream& operator<<(std::ostream& os, const Arrival& c) {
  return os << c.tag;
}

class FadingTools : public ::testing::TestWithParam<Arrival> {};

// Every arrival of a named tool fails, at the pointer; leaving and coming back fails again.
// Anything else is let through.
TEST_P(FadingTools, ArrivalOfAToolIsAWrongTry) {
  CandleScene s;
  // The pointer rests away from both the flame's centre and the tool's path, so the spawn position
  // proves that the failure follows the pointer.
  s.e.input().mouseMove(s.screen({-5, 3}));
  vx::GameObject* t = s.tool(GetParam().tag, {-28, -45});
  s.frames(3);
  // In, out and in again at another point: two entries, hence two failures for a named tool.
  s.moveTool(t, {0, 12});
  s.moveTool(t, {0, -40});
  s.moveTool(t, {2, 16});
  EXPECT_EQ(s.count("Failure"), GetParam().wrong ? 2 : 0);
  EXPECT_EQ(s.count("Success"), 0);
  // An arrival must not be counted as a tap.
  EXPECT_EQ(s.fade->i, 0);
  if (GetParam().wrong) {
    EXPECT_NEAR(s.spawns[0].position.x, -5, 0.01);
    EXPECT_NEAR(s.spawns[0].position.y, 3, 0.01);
  }
}

// The lower-case "bowater" shows that tags are matched by exact case.
INSTANTIATE_TEST_SUITE_P(Fading, FadingTools,
                         ::testing::Values(Arrival{"Bowater", true}, Arrival{"Extin", true},
                                           Arrival{"Canister", true}, Arrival{"Candle", false},
                                           Arrival{"bowater", false}, Arrival{"", false}));

// The flame out, the bucket still fails.
TEST(FadingAfterTheWin, AToolStillFails) {
  CandleScene s;
  for (int i = 0; i < 4; ++i) s.tap({0, 14});
  vx::GameObject* bucket = s.tool("Bowater", {-28, -45});
  s.moveTool(bucket, {0, 14});
  EXPECT_EQ(s.count("Success"), 1);
  EXPECT_EQ(s.count("Failure"), 1);
}

}  // namespace
}  // namespace levels::test
