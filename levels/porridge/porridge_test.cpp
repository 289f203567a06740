// The porridge's half-second steps on a hand-built scene: the puffs, the burn at 3.5 s and the
// restart at 4.0 s, the ten passes that win, and what stops the burn.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/porridge/WinKasha.h"

namespace levels::test {
namespace {

struct PotScene {
  PotScene() {
    s.allowReload();
    game = s.e.createObject("GameView");
    hint = s.e.createObject("Hint", game);
    hint->setActive(false);
    vx::GameObject* rim = s.e.createObject("Rim");
    rim->setPosition({25, -12, 2});
    s.add<vx::BoxCollider2D>(rim, [](vx::BoxCollider2D& b) {
      b.size = {8, 10};
      b.isTrigger = true;
    });
    pot = s.add<WinKasha>(rim, [&](WinKasha& w) {
      w._game = game;
      w._prefabTrue = s.success.get();
      w._prefabFalse = s.failure.get();
      for (int i = 0; i < 8; ++i) {
        puffs.push_back(s.e.createObject("Puff" + std::to_string(i)));
        puffs.back()->setActive(false);
        w.p.push_back(puffs.back());
      }
      w._covers.push_back(hint);
    });
    spoonEnd = s.card("Bowl", {0, 20}, {3, 3});
    s.add<vx::Rigidbody2D>(spoonEnd, [](vx::Rigidbody2D& b) { b.bodyType = "Kinematic"; });
  }
  int puffsShown() const {
    int n = 0;
    for (auto* o : puffs) n += o->activeSelf();
    return n;
  }
  // The spoon's end passes through the rim area and out again.
  void pass(const char* tag = "1") {
    spoonEnd->setTag(tag);
    spoonEnd->setPosition({25, -12});
    s.frames(2);
    spoonEnd->setPosition({0, 20});
    s.frames(2);
  }
  LevelScene s;
  vx::GameObject* game = nullptr;
  vx::GameObject* hint = nullptr;
  vx::GameObject* spoonEnd = nullptr;
  WinKasha* pot = nullptr;
  std::vector<vx::GameObject*> puffs;
};

// One puff every half second; at 3.5 s the black smoke and a failure at the pot (its depth
// too); at 4.0 s the last puff and the restart.
TEST(Porridge, UntouchedItBurnsAndRestarts) {
  PotScene p;
  p.s.seconds(0.45f);
  EXPECT_EQ(p.puffsShown(), 0);
  p.s.seconds(0.1f);
  EXPECT_EQ(p.puffsShown(), 1);
  p.s.seconds(2.5f);  // 3.05 s
  EXPECT_EQ(p.puffsShown(), 6);
  EXPECT_TRUE(p.s.spawns.empty());
  p.s.seconds(0.5f);  // 3.55 s
  EXPECT_EQ(p.puffsShown(), 7);
  ASSERT_EQ(p.s.count("Failure"), 1);
  EXPECT_EQ(p.s.spawns[0].position, (vx::Vec3{25, -12, 2}));
  EXPECT_EQ(p.s.e.sceneLoads(), 0);
  p.s.seconds(0.5f);  // 4.05 s
  EXPECT_EQ(p.s.e.sceneLoads(), 1);
}

class PorridgeTags : public ::testing::TestWithParam<std::pair<const char*, bool>> {};

// Ten passes of the same end, leaving and entering again, win at once, at the pot; a tag that
// is no spoon end counts nothing.
TEST_P(PorridgeTags, TenPassesWinBeforeTheSmoke) {
  PotScene p;
  auto [tag, counts] = GetParam();
  for (int i = 0; i < 9; ++i) p.pass(tag);
  EXPECT_EQ(p.s.count("Success"), 0);
  p.pass(tag);
  EXPECT_EQ(p.s.count("Success"), counts ? 1 : 0);
  EXPECT_EQ(p.pot->countWin, counts ? 10 : 0);
  p.pass(tag);
  p.s.seconds(5);
  EXPECT_EQ(p.s.count("Success"), counts ? 1 : 0);
  EXPECT_EQ(p.s.count("Failure"), counts ? 0 : 1);
  EXPECT_EQ(p.s.e.sceneLoads(), counts ? 0 : 1);
  if (counts) {
    EXPECT_EQ(p.s.spawns[0].position, (vx::Vec3{25, -12, 2}));
  }
}

INSTANTIATE_TEST_SUITE_P(Porridge, PorridgeTags,
                         ::testing::Values(std::pair{"1", true}, std::pair{"2", true},
                                           std::pair{"3", false}, std::pair{"Player", false}));

// Both ends count together.
TEST(Porridge, BothEndsCountTogether) {
  PotScene p;
  for (int i = 0; i < 5; ++i) {
    p.pass("1");
    p.pass("2");
  }
  EXPECT_EQ(p.s.count("Success"), 1);
}

// A win after the black smoke but before 4.0 s still stops the restart.
TEST(Porridge, ALateWinStopsTheRestart) {
  PotScene p;
  p.s.seconds(2.9f);
  for (int i = 0; i < 8; ++i) p.pass();
  EXPECT_EQ(p.s.count("Failure"), 0);
  p.s.seconds(0.12f);  // 3.55 s
  ASSERT_EQ(p.s.count("Failure"), 1);
  p.pass();
  p.pass();
  EXPECT_EQ(p.s.count("Success"), 1);
  p.s.seconds(1);
  EXPECT_EQ(p.s.e.sceneLoads(), 0);
}

struct Away {
  const char* name;
  bool gameShown;
  bool hintOpen;
  float timeScale;
};
std::ostream& operator<<(std::ostream& os, const Away& c) {
  return os << c.name;
}

class PorridgeAway : public ::testing::TestWithParam<Away> {};

// Nobody watching at 3.5 s (the menu over the level, or the hint being read): no failure, no
// restart, and the steps end with the black smoke. With the clock stopped (time scale 0)
// nothing moves on at all.
TEST_P(PorridgeAway, NoBurnWhileThePotIsNotInPlay) {
  PotScene p;
  p.s.seconds(0.8f);
  p.game->setActive(GetParam().gameShown);
  p.hint->setActive(GetParam().hintOpen);
  p.s.e.time().timeScale = GetParam().timeScale;
  p.s.seconds(4);
  EXPECT_EQ(p.s.count("Failure"), 0);
  EXPECT_EQ(p.s.e.sceneLoads(), 0);
  EXPECT_EQ(p.puffsShown(), GetParam().timeScale > 0 ? 7 : 1);
}

INSTANTIATE_TEST_SUITE_P(Porridge, PorridgeAway,
                         ::testing::Values(Away{"MenuOverTheLevel", false, false, 1},
                                           Away{"HintOpen", true, true, 1},
                                           Away{"ClockStopped", true, false, 0}));

}  // namespace
}  // namespace levels::test
