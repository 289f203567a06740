// The piggy bank on a hand-built scene with real physics: a falling body dragged up into the
// high area and dropped onto the floor, and the coins that come out.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/statics.h"
#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/pig/ActiveselfFalse.h"
#include "levels/pig/MovePig.h"
#include "levels/pig/WinSvin.h"
#include "levels/shared/MovementObject.h"

namespace levels::test {
namespace {

struct PigScene {
  PigScene() {
    vx::StaticRegistry::resetAll();
    vx::GameObject* finish = s.e.createObject("High");
    finish->setTag("Finish");
    finish->setPosition({0, 48});
    s.add<vx::BoxCollider2D>(finish, [](vx::BoxCollider2D& b) {
      b.size = {74, 14};
      b.isTrigger = true;
    });
    vx::GameObject* floor = s.card("Floor", {0, -58}, {90, 4});
    floor->setTag("Respawn");
    for (int g = 0; g < 3; ++g) {
      groups[g] = s.e.createObject("Coins" + std::to_string(g + 1));
      for (int k = 0; k < 3; ++k) {
        vx::GameObject* coin = s.e.createObject("Coin", groups[g]);
        coin->setPosition(coinAt(g, k));
        s.add<vx::BoxCollider2D>(coin, [](vx::BoxCollider2D& b) { b.size = {5, 5}; });
        coin->addComponent<ActiveselfFalse>();
      }
      groups[g]->setActive(false);
    }
    pig = s.card("Pig", {0, -50}, {12, 12});
    renderer = pig->addComponent<vx::SpriteRenderer>();
    renderer->picture = vx::Picture{"pig"};
    s.add<vx::Rigidbody2D>(pig, [](vx::Rigidbody2D& b) { b.gravityScale = 10; });
    pig->addComponent<MovementObject>();
    script = s.add<WinSvin>(pig, [&](WinSvin& w) {
      w.Boom = vx::Picture{"collision"};
      w._spriteRenderer = renderer;
      w._prefabTrue = s.success.get();
      w.m1 = groups[0];
      w.m2 = groups[1];
      w.m3 = groups[2];
    });
    s.add<MovePig>(pig, [&](MovePig& m) { m._prefabFalse = s.failure.get(); });
    s.frames(30);  // it settles on the floor
  }
  static vx::Vec3 coinAt(int g, int k) { return {-24.0f + 8 * static_cast<float>(3 * g + k), -20}; }
  // Picked up, carried to `to` and let go; then it falls for two seconds.
  void lift(vx::Vec3 to) {
    s.press(pig->position());
    for (int i = 1; i <= 10; ++i) {
      vx::Vec3 from = pig->position();
      s.moveTo({from.x + (to.x - from.x) / static_cast<float>(11 - i),
                from.y + (to.y - from.y) / static_cast<float>(11 - i)});
    }
    s.release(to);
    s.frames(120);
  }
  bool burst() const { return renderer->picture.name == "collision"; }
  LevelScene s;
  vx::GameObject* groups[3] = {};
  vx::GameObject* pig = nullptr;
  vx::SpriteRenderer* renderer = nullptr;
  WinSvin* script = nullptr;
};

// Let go half way up: a failure at the finger, and it lands whole.
TEST(Pig, LetGoBeforeItWasUpHighFailsAndBreaksNothing) {
  PigScene p;
  EXPECT_FALSE(p.burst());
  p.lift({10, 20});
  ASSERT_EQ(p.s.count("Failure"), 1);
  EXPECT_NEAR(p.s.spawns[0].position.x, 10, 0.01f);
  EXPECT_NEAR(p.s.spawns[0].position.y, 20, 0.01f);
  EXPECT_FALSE(WinSvin::h);
  EXPECT_FALSE(p.burst());
  EXPECT_FALSE(p.groups[0]->activeSelf());
  EXPECT_LT(p.pig->position().y, -40);
}

// Up into the high area and dropped: no failure; on the floor it bursts, the three groups show
// and it is no longer a thing to drag or hit.
TEST(Pig, DroppedFromUpHighItBursts) {
  PigScene p;
  p.lift({-5, 48});
  EXPECT_TRUE(WinSvin::h);
  EXPECT_EQ(p.s.count("Failure"), 0);
  EXPECT_TRUE(p.burst());
  for (vx::GameObject* g : p.groups) EXPECT_TRUE(g->activeSelf());
  EXPECT_EQ(p.pig->getComponent<vx::Collider2D>(), nullptr);
  EXPECT_EQ(p.pig->getComponent<vx::Rigidbody2D>(), nullptr);
  EXPECT_EQ(p.pig->getComponent<MovementObject>(), nullptr);
  vx::Vec3 rest = p.pig->position();
  p.s.press(rest);
  p.s.moveTo({20, 20});
  p.s.release({20, 20});
  EXPECT_EQ(p.pig->position(), rest);
  EXPECT_EQ(p.s.count("Failure"), 0);
}

// Each coin counts once and goes; the seventh wins at once, at the finger; the eighth adds
// nothing.
TEST(Pig, SevenCoinsWinOnce) {
  PigScene p;
  p.lift({0, 48});
  ASSERT_TRUE(p.burst());
  int taken = 0;
  for (int g = 0; g < 3 && taken < 6; ++g)
    for (int k = 0; k < 3 && taken < 6; ++k, ++taken) p.s.tap(PigScene::coinAt(g, k));
  p.s.tap(PigScene::coinAt(0, 0));  // already gone
  EXPECT_EQ(WinSvin::win, 6);
  EXPECT_EQ(p.s.count("Success"), 0);
  vx::Vec3 seventh = PigScene::coinAt(2, 0);
  p.s.press(seventh);
  ASSERT_EQ(p.s.count("Success"), 1);
  EXPECT_NEAR(p.s.spawns.back().position.x, seventh.x, 0.01f);
  p.s.release(seventh);
  p.s.tap(PigScene::coinAt(2, 1));
  p.s.frames(10);
  EXPECT_EQ(WinSvin::win, 8);
  EXPECT_EQ(p.s.count("Success"), 1);
}

// A new load starts counting afresh.
TEST(Pig, AStartResetsTheCoinsAndTheHeight) {
  WinSvin::win = 9;
  WinSvin::h = true;
  LevelScene s;
  s.add<WinSvin>(s.e.createObject("Pig"));
  s.frame();
  EXPECT_EQ(WinSvin::win, 0);
  EXPECT_FALSE(WinSvin::h);
}

}  // namespace
}  // namespace levels::test
