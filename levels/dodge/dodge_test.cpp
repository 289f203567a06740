// The panda's ten seconds on a hand-built scene: the clock on game time and only while the game
// view shows, the coconut hit that reloads, and nothing after the win.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/dodge/ColPanda.h"

namespace levels::test {
namespace {

struct DodgeScene {
  DodgeScene() {
    s.allowReload();
    game = s.e.createObject("GameView");
    vx::GameObject* p = s.e.createObject("Panda");
    p->setPosition({0, -45});
    s.add<vx::BoxCollider2D>(p, [](vx::BoxCollider2D& b) {
      b.size = {12, 12};
      b.isTrigger = true;
    });
    s.add<vx::Rigidbody2D>(p, [](vx::Rigidbody2D& b) { b.bodyType = "Kinematic"; });
    panda = s.add<ColPanda>(p, [&](ColPanda& c) {
      c._prefabTrue = s.success.get();
      c._prefabFalse = s.failure.get();
      c._game = game;
    });
    coconut = s.card("Coconut", {0, 50}, {6, 6});
    coconut->setTag("Respawn");
  }
  // The coconut drops onto the panda (for more than one physics step) and goes back up.
  void hit() {
    coconut->setPosition({0, -45});
    s.frames(3);
    coconut->setPosition({0, 50});
    s.frame();
  }
  LevelScene s;
  vx::GameObject* game = nullptr;
  vx::GameObject* coconut = nullptr;
  ColPanda* panda = nullptr;
};

// Ten seconds without a hit: one success at the origin, and no more however long it stays.
TEST(Dodge, TenSecondsOfPlayWinOnce) {
  DodgeScene d;
  d.s.seconds(9.9f);
  EXPECT_EQ(d.s.spawns.size(), 0u);
  d.s.seconds(0.2f);
  ASSERT_EQ(d.s.count("Success"), 1);
  EXPECT_EQ(d.s.spawns[0].position, (vx::Vec3{0, 0, 0}));
  d.s.seconds(25);
  EXPECT_EQ(d.s.count("Success"), 1);
}

struct Pause {
  const char* name;
  float timeScale;
  bool gameShown;
};
std::ostream& operator<<(std::ostream& os, const Pause& c) {
  return os << c.name;
}

class DodgePause : public ::testing::TestWithParam<Pause> {};

// Time scale 0 (an advert) or the game view covered (menu, settings, shop): the clock stands
// and a coconut that falls meanwhile hurts nobody; back in play the clock goes on.
TEST_P(DodgePause, TheClockStandsAndHitsAreIgnored) {
  DodgeScene d;
  d.s.seconds(6);
  d.s.e.time().timeScale = GetParam().timeScale;
  d.game->setActive(GetParam().gameShown);
  d.s.seconds(30);
  if (GetParam().timeScale > 0) d.hit();
  d.s.seconds(1);
  EXPECT_EQ(d.s.spawns.size(), 0u);
  EXPECT_EQ(d.s.e.sceneLoads(), 0);
  d.s.e.time().timeScale = 1;
  d.game->setActive(true);
  d.s.seconds(3.9f);
  EXPECT_EQ(d.s.spawns.size(), 0u);
  d.s.seconds(0.2f);
  EXPECT_EQ(d.s.count("Success"), 1);
}

INSTANTIATE_TEST_SUITE_P(Dodge, DodgePause,
                         ::testing::Values(Pause{"TimeScaleZero", 0, true},
                                           Pause{"GameViewCovered", 1, false}));

// A coconut fails at the origin and reloads half a second later; something with another tag
// falls through harmlessly.
TEST(Dodge, ACoconutHitReloadsTheLevel) {
  DodgeScene d;
  d.coconut->setTag("Leaf");
  d.hit();
  d.s.seconds(1);
  EXPECT_EQ(d.s.spawns.size(), 0u);
  d.coconut->setTag("Respawn");
  d.hit();
  ASSERT_EQ(d.s.count("Failure"), 1);
  EXPECT_EQ(d.s.spawns[0].position, (vx::Vec3{0, 0, 0}));
  d.s.seconds(0.4f);
  EXPECT_EQ(d.s.e.sceneLoads(), 0);
  d.s.seconds(0.2f);
  EXPECT_EQ(d.s.e.sceneLoads(), 1);
}

// After the win a coconut shows no failure and reloads nothing.
TEST(Dodge, NothingCutsOffTheWin) {
  DodgeScene d;
  d.s.seconds(10.1f);
  ASSERT_EQ(d.s.count("Success"), 1);
  d.hit();
  d.s.seconds(1);
  EXPECT_EQ(d.s.count("Failure"), 0);
  EXPECT_EQ(d.s.e.sceneLoads(), 0);
}

// A hit just before the ten seconds fails, but the win that comes before its reload is not cut
// off by it.
TEST(Dodge, AHitJustBeforeTheWinDoesNotReloadOverIt) {
  DodgeScene late;
  late.s.seconds(9.8f);
  late.hit();
  late.s.seconds(1);
  EXPECT_EQ(late.s.count("Failure"), 1);
  EXPECT_EQ(late.s.count("Success"), 1);
  EXPECT_EQ(late.s.e.sceneLoads(), 0);
}

}  // namespace
}  // namespace levels::test
