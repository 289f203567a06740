// The two-finger lift on a hand-built scene: the touch dispatcher, the two call buttons with
// their 3D boxes, the manager and a wrong answer with a 2D collider.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "game/TouchMethods.h"
#include "levels/common/level_test_scene.h"
#include "levels/twofingers/N.h"
#include "levels/twofingers/T1.h"
#include "levels/twofingers/T2.h"
#include "levels/twofingers/WinTuch.h"

namespace levels::test {
namespace {

constexpr vx::Vec3 kUp{-32, -22, 0}, kDown{32, -22, 0}, kBell{0, -45, 0}, kAway{0, 20, 0};

struct Lift {
  Lift() {
    auto d = std::make_shared<TouchMethods>();
    d->_camera.setBase(s.camera);
    s.e.createObject("TouchMethods")->addComponent(d);
    button<T1>("Up", kUp);
    button<T2>("Down", kDown);
    s.add<WinTuch>(s.e.createObject("Manager"),
                   [&](WinTuch& w) { w._prefabTrue = s.success.get(); });
    s.add<N>(s.card("Bell", kBell), [&](N& n) { n._prefabFalse = s.failure.get(); });
    s.frame();
  }
  template <class T>
  void button(const char* name, vx::Vec3 at) {
    vx::GameObject* o = s.e.createObject(name);
    o->setPosition(at);
    o->addComponent<vx::BoxCollider>();
    s.add<T>(o, [&](T& b) { b._prefabFalse = s.failure.get(); });
  }
  void down(int id, vx::Vec3 w) { s.e.input().touchDown(id, s.screen(w)), s.frame(); }
  void move(int id, vx::Vec3 w) { s.e.input().touchMove(id, s.screen(w)), s.frame(); }
  void up(int id, vx::Vec3 w) { s.e.input().touchUp(id, s.screen(w)), s.frame(); }
  LevelScene s;
};

TEST(TwoFingers, BothButtonsHeldWinOnceAtTheOriginAndLiftingAfterwardsIsNoFailure) {
  Lift l;
  l.down(0, kUp);
  EXPECT_TRUE(WinTuch::touch1);
  EXPECT_EQ(l.s.spawns.size(), 0u);
  l.down(1, kDown);
  ASSERT_EQ(l.s.count("Success"), 1);
  EXPECT_EQ(l.s.spawns[0].position, (vx::Vec3{0, 0, 0}));
  l.up(1, kDown);
  l.up(0, kUp);
  l.down(0, kUp);
  l.down(1, kDown);
  l.s.tap(kBell);
  EXPECT_EQ(l.s.count("Success"), 1);
  EXPECT_EQ(l.s.count("Failure"), 0);
}

// Lifting either finger before the other lands is a wrong try, at the finger; the flag clears.
TEST(TwoFingers, LiftingOneFingerEarlyFailsAtThatFinger) {
  for (vx::Vec3 at : {kUp, kDown}) {
    Lift l;
    l.down(0, at);
    l.up(0, at);
    ASSERT_EQ(l.s.count("Failure"), 1);
    EXPECT_NEAR(l.s.spawns[0].position.x, at.x, 0.01f);
    EXPECT_FALSE(WinTuch::touch1);
    EXPECT_FALSE(WinTuch::touch2);
    l.down(1, at.x < 0 ? kDown : kUp);
    EXPECT_EQ(l.s.count("Success"), 0);
  }
}

// A finger that slides off a button no longer holds it: no failure for sliding off, and a
// second finger on the other button does not win until the first comes back.
TEST(TwoFingers, AFingerSlidingOffClearsItsButtonWithoutAFailure) {
  Lift l;
  l.down(0, kUp);
  l.move(0, kAway);
  EXPECT_FALSE(WinTuch::touch1);
  l.down(1, kDown);
  EXPECT_EQ(l.s.count("Success"), 0);
  EXPECT_EQ(l.s.count("Failure"), 0);
  l.up(0, kAway);
  l.down(2, kUp);
  EXPECT_EQ(l.s.count("Success"), 1);
}

TEST(TwoFingers, TheBellFailsOnReleaseUntilSolved) {
  Lift l;
  l.s.press(kBell);
  EXPECT_EQ(l.s.count("Failure"), 0);
  l.s.release(kBell);
  EXPECT_EQ(l.s.count("Failure"), 1);
}

// The flags outlive a reload; the manager clears them when its level opens.
TEST(TwoFingers, TheManagerClearsFlagsLeftFromAnEarlierLoad) {
  WinTuch::t = true;
  WinTuch::touch1 = true;
  WinTuch::touch2 = true;
  Lift l;
  EXPECT_FALSE(WinTuch::t);
  EXPECT_FALSE(WinTuch::touch1);
  l.down(0, kUp);
  EXPECT_EQ(l.s.count("Success"), 0);
  l.up(0, kUp);
  EXPECT_EQ(l.s.count("Failure"), 1);
}

}  // namespace
}  // namespace levels::test
