// The dark room on a hand-built scene: a draggable lantern whose light is a trigger child on the
// ignore-ray layer, the dinosaur with its own drag, and a toy that is not the dinosaur.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/lantern/NWin.h"
#include "levels/lantern/WinEags.h"
#include "levels/shared/MovementObject.h"

namespace levels::test {
namespace {

constexpr vx::Vec3 kLantern{0, 38, 0}, kDino{22, -35, 0}, kTeddy{-25, 5, 0};

struct Room {
  Room() {
    lantern = draggable(s, "Lantern", kLantern, {6, 6});
    vx::GameObject* light = s.e.createObject("Light", lantern);
    light->setTag("lentern");
    light->setLayer(vx::GameObject::kIgnoreRaycastLayer);
    s.add<vx::CircleCollider2D>(light, [](vx::CircleCollider2D& c) {
      c.radius = 14;
      c.isTrigger = true;
    });
    dino = draggable(s, "Dino", kDino, {6, 6});
    win = s.add<WinEags>(dino, [&](WinEags& w) {
      w._prefabTrue = s.success.get();
      w._prefabFalse = s.failure.get();
    });
    s.add<NWin>(s.card("Teddy", kTeddy), [&](NWin& n) { n._prefabFalse = s.failure.get(); });
    s.frame();
  }
  void drag(vx::GameObject* o, vx::Vec3 to) { dragTo(s, o, to); }
  LevelScene s;
  vx::GameObject *lantern = nullptr, *dino = nullptr;
  WinEags* win = nullptr;
};

TEST(Lantern, TheDinosaurLitByTheLanternWinsOnceAndThenNothingFails) {
  Room r;
  r.drag(r.lantern, {kDino.x - 8, kDino.y + 5, 0});
  EXPECT_TRUE(r.win->dinozavr);
  EXPECT_FALSE(r.dino->getComponent<MovementObject>()->enabled());
  r.s.tap(kDino);
  ASSERT_EQ(r.s.count("Success"), 1);
  EXPECT_TRUE(WinEags::t);
  r.s.tap(kDino);
  r.s.tap(kTeddy);
  EXPECT_EQ(r.s.count("Success"), 1);
  EXPECT_EQ(r.s.count("Failure"), 0);
  // A lit dinosaur is not dragged away.
  r.s.press(kDino);
  r.s.moveTo({0, 0, 0});
  EXPECT_EQ(r.dino->position(), kDino);
}

TEST(Lantern, APressInTheDarkAndAReleasedToyAreWrong) {
  Room r;
  r.s.press(kDino);
  EXPECT_EQ(r.s.count("Failure"), 1);
  r.s.release(kDino);
  r.s.press(kTeddy);
  EXPECT_EQ(r.s.count("Failure"), 1);  // the toy fails on its release
  r.s.release(kTeddy);
  EXPECT_EQ(r.s.count("Failure"), 2);
  EXPECT_EQ(r.s.count("Success"), 0);
}

// Grabbed in the dark and dragged into the light, the dinosaur stops there: its drag is switched
// off and misses the release. Once the light moves on, the drag comes back without a hold, so
// the dinosaur does not follow a pointer that nobody presses on it.
TEST(Lantern, TheDinosaurDraggedIntoTheLightForgetsTheHoldWhenTheLightMovesOn) {
  Room r;
  r.drag(r.lantern, {0, 0, 0});
  r.s.press(kDino);
  r.s.moveTo({10, -20, 0});
  r.s.moveTo({3, -3, 0});
  r.s.frames(3);
  ASSERT_TRUE(r.win->dinozavr);
  const vx::Vec3 stopped = r.dino->position();
  r.s.release({-20, -30, 0});
  r.drag(r.lantern, {-25, 40, 0});
  EXPECT_FALSE(r.win->dinozavr);
  EXPECT_TRUE(r.dino->getComponent<MovementObject>()->enabled());
  r.s.moveTo({30, 30, 0});
  r.s.frames(3);
  EXPECT_EQ(r.dino->position(), stopped);
}

TEST(Lantern, TheFlagLeftFromAnEarlierLoadIsCleared) {
  WinEags::t = true;
  Room r;
  EXPECT_FALSE(WinEags::t);
  r.s.tap(kTeddy);
  EXPECT_EQ(r.s.count("Failure"), 1);
}

}  // namespace
}  // namespace levels::test
