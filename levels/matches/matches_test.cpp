// The matches figure on a hand-built scene: 18 matches in a row, taken away by taps.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/statics.h"
#include "levels/common/level_test_scene.h"
#include "levels/matches/Uberanie.h"
#include "levels/matches/UslPalkiWin.h"

namespace levels::test {
namespace {

struct Figure {
  Figure() {
    vx::StaticRegistry::resetAll();
    s.allowReload();
    judge = s.add<UslPalkiWin>(s.e.createObject("Figure"), [&](UslPalkiWin& u) {
      u._prefabTrue = s.success.get();
      u._prefabFalse = s.failure.get();
      for (int i = 0; i < 18; ++i) {
        vx::GameObject* m = s.card("Match" + std::to_string(i), at(i), {3, 3});
        m->addComponent<Uberanie>();
        matches.push_back(m);
        u.stick.push_back(m);
      }
    });
    s.frame();
  }
  static vx::Vec3 at(int i) { return {-34.0f + 4 * static_cast<float>(i), 0}; }
  void take(int i) { s.tap(at(i)); }
  LevelScene s;
  UslPalkiWin* judge = nullptr;
  std::vector<vx::GameObject*> matches;
};

struct Removal {
  std::vector<int> sticks;
  bool wins;
};
std::ostream& operator<<(std::ostream& os, const Removal& c) {
  for (int i : c.sticks) os << i << " ";
  return os << (c.wins ? "wins" : "fails");
}

class MatchesRemoval : public ::testing::TestWithParam<Removal> {};

// The fifth match decides in the frame it goes: a win at the finger, a failure at the origin
// and a reload half a second later. Either way five more may be taken at once.
TEST_P(MatchesRemoval, TheFifthMatchDecides) {
  Figure f;
  const std::vector<int>& sticks = GetParam().sticks;
  for (size_t k = 0; k < sticks.size(); ++k) {
    EXPECT_EQ(f.s.spawns.size(), 0u) << "before match " << k + 1;
    f.take(sticks[k]);
  }
  ASSERT_EQ(f.s.spawns.size(), 1u);
  EXPECT_EQ(UslPalkiWin::pop, 5);
  const Spawn& sp = f.s.spawns[0];
  if (GetParam().wins) {
    EXPECT_EQ(sp.original, "Success");
    EXPECT_NEAR(sp.position.x, Figure::at(sticks.back()).x, 0.01f);
    f.s.frames(60);
    EXPECT_EQ(f.s.e.sceneLoads(), 0);
  } else {
    EXPECT_EQ(sp.original, "Failure");
    EXPECT_EQ(sp.position, (vx::Vec3{0, 0, 0}));
    f.s.frames(28);
    EXPECT_EQ(f.s.e.sceneLoads(), 0);
    f.s.frames(4);
    EXPECT_EQ(f.s.e.sceneLoads(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Matches, MatchesRemoval,
    ::testing::Values(Removal{{0, 3, 8, 16, 17}, true}, Removal{{17, 16, 8, 3, 0}, true},
                      Removal{{0, 1, 3, 4, 7}, true}, Removal{{2, 3, 5, 6, 8}, true},
                      Removal{{0, 2, 5, 7, 8}, true}, Removal{{0, 3, 8, 10, 11}, false},
                      Removal{{0, 3, 8, 9, 12}, false}, Removal{{10, 14, 15, 0, 3}, false},
                      Removal{{0, 1, 2, 3, 4}, false}));

// A press on a match that is already gone takes nothing; four taps decide nothing.
TEST(Matches, OnlyFiveRealRemovalsAreJudged) {
  Figure f;
  for (int i : {0, 3, 8, 16}) f.take(i);
  f.take(16);
  f.s.frames(30);
  EXPECT_EQ(UslPalkiWin::pop, 1);
  EXPECT_TRUE(f.s.spawns.empty());
  f.take(17);
  EXPECT_EQ(f.s.count("Success"), 1);
}

// After a win five more can go, and they are judged again; the sets already taken count.
TEST(Matches, ASecondRoundAfterAWinIsJudgedAgain) {
  Figure f;
  for (int i : {0, 3, 8, 16, 17}) f.take(i);
  ASSERT_EQ(f.s.count("Success"), 1);
  for (int i : {10, 14, 15, 1, 2}) f.take(i);
  EXPECT_EQ(f.s.count("Success"), 2);
  EXPECT_EQ(f.s.count("Failure"), 0);
}

// With the removals used up (`pop` 0 from elsewhere), a press takes nothing away.
TEST(Matches, NoRemovalWhenNoneIsLeft) {
  Figure f;
  UslPalkiWin::pop = 0;
  f.judge->setEnabled(false);
  f.take(4);
  EXPECT_TRUE(f.matches[4]->activeSelf());
  EXPECT_EQ(UslPalkiWin::pop, 0);
}

// A new load starts with five removals, whatever the last one left.
TEST(Matches, AStartAllowsFiveAgain) {
  UslPalkiWin::pop = 2;
  LevelScene s;
  s.add<UslPalkiWin>(s.e.createObject("Figure"));
  s.frame();
  EXPECT_EQ(UslPalkiWin::pop, 5);
}

}  // namespace
}  // namespace levels::test
