// The bulb held to unscrew it, on a hand-built scene: how long, with the mouse and with a
// finger, sliding off, and the one failure of an early lift.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/sprite_renderer.h"
#include "levels/common/level_test_scene.h"
#include "levels/lamp/WinLamp.h"

namespace levels::test {
namespace {

const vx::Vec3 kBulb{0, 35};
const vx::Vec3 kAway{25, -30};

struct Lamp {
  LevelScene s;
  vx::GameObject* bulb = s.card("Bulb", kBulb, {16, 20});
  vx::SpriteRenderer* picture =
      s.add<vx::SpriteRenderer>(bulb, [](vx::SpriteRenderer& r) { r.picture = {"bulb"}; });
  WinLamp* lamp = s.add<WinLamp>(bulb, [this](WinLamp& w) {
    w._spriteRenderer = picture;
    w.OffLamp = {"bulb_off"};
    w._prefabTrue = s.success.get();
    w._prefabFalse = s.failure.get();
    w._camera = s.camera;
  });
  const vx::Color lit = s.camera->background;

  void fingerDown(vx::Vec3 w) { s.e.input().touchDown(0, s.screen(w)), s.frame(); }
  void fingerMove(vx::Vec3 w) { s.e.input().touchMove(0, s.screen(w)), s.frame(); }
  void fingerUp(vx::Vec3 w) { s.e.input().touchUp(0, s.screen(w)), s.frame(); }
  void wait(float seconds) { s.frames(static_cast<int>(seconds * 60 + 0.5f)); }
  bool won() const {
    return picture->picture.name == "bulb_off" && s.camera->background == WinLamp::kDusk;
  }
};

struct Early {
  const char* how;
  bool finger;
  bool slideOff;  // leave the bulb before lifting
};
std::ostream& operator<<(std::ostream& os, const Early& c) {
  return os << c.how;
}

class LampEarly : public ::testing::TestWithParam<Early> {};

// Let go or slid off after 1 s: one failure at the pointer, no success, the light stays on,
// and the stopped wait does not win later.
TEST_P(LampEarly, OneFailureAndTheLightStaysOn) {
  const Early& c = GetParam();
  Lamp l;
  if (c.finger) {
    l.fingerDown(kBulb);
    l.wait(1);
    if (c.slideOff) l.fingerMove(kAway);
    l.fingerUp(kAway);
  } else {
    l.s.press(kBulb);
    l.wait(1);
    if (c.slideOff) l.s.moveTo(kAway);
    l.s.release(kAway);
  }
  l.wait(2);
  ASSERT_EQ(l.s.count("Failure"), 1);
  EXPECT_EQ(l.s.count("Success"), 0);
  EXPECT_NEAR(l.s.spawns[0].position.x, kAway.x, 0.01f);
  EXPECT_FALSE(l.won());
  EXPECT_EQ(l.s.camera->background, l.lit);
}

INSTANTIATE_TEST_SUITE_P(Lamp, LampEarly,
                         ::testing::Values(Early{"mouse released", false, false},
                                           Early{"mouse slid off, then released", false, true},
                                           Early{"finger lifted (release and leave)", true, false},
                                           Early{"finger slid off, then lifted", true, true}));

// A finger held 1.5 s: it both entered and pressed the bulb, yet one success at the finger;
// the bulb goes out, the room turns dusky, and lifting the finger afterwards fails nothing.
TEST(LampHold, HeldLongEnoughWinsOnceAndLiftingFailsNothing) {
  Lamp l;
  l.fingerDown(kBulb + vx::Vec3{2, -3});
  l.wait(1.4f);
  EXPECT_EQ(l.s.spawns.size(), 0u);
  l.wait(0.2f);
  ASSERT_EQ(l.s.count("Success"), 1);
  EXPECT_NEAR(l.s.spawns[0].position.x, 2, 0.01f);
  EXPECT_NEAR(l.s.spawns[0].position.y, 32, 0.01f);
  EXPECT_TRUE(l.lamp->t);
  EXPECT_TRUE(l.won());
  l.wait(1);
  l.fingerUp(kBulb);
  l.wait(1);
  EXPECT_EQ(l.s.spawns.size(), 1u);
}

// Each new hold waits the full time again; a failed one does not shorten the next.
TEST(LampHold, AHoldAfterAnEarlyReleaseWaitsTheFullTime) {
  Lamp l;
  l.s.press(kBulb);
  l.wait(1.2f);
  l.s.release(kBulb);
  l.s.press(kBulb);
  l.wait(1.2f);
  EXPECT_EQ(l.s.count("Success"), 0);
  l.wait(0.4f);
  EXPECT_EQ(l.s.count("Success"), 1);
  EXPECT_EQ(l.s.count("Failure"), 1);
}

// The wait counts scaled time: at time scale 0 a held bulb never goes out.
TEST(LampHold, StandsStillAtTimeScaleZero) {
  Lamp l;
  l.s.e.time().timeScale = 0;
  l.s.press(kBulb);
  l.wait(3);
  EXPECT_EQ(l.s.spawns.size(), 0u);
  l.s.e.time().timeScale = 1;
  l.wait(1.6f);
  EXPECT_EQ(l.s.count("Success"), 1);
}

// The mouse resting on the bulb (no press) also unscrews it: entering starts the wait.
TEST(LampHold, PointerRestingOnTheBulbAlsoWins) {
  Lamp l;
  l.s.moveTo(kBulb);
  l.wait(1.6f);
  EXPECT_EQ(l.s.count("Success"), 1);
}

// A press and release elsewhere, or leaving without having entered, fail nothing.
TEST(LampHold, NoHoldNoFailure) {
  Lamp l;
  l.s.tap(kAway);
  l.s.moveTo(kAway + vx::Vec3{3, 3});
  l.wait(2);
  EXPECT_TRUE(l.s.spawns.empty());
}

}  // namespace
}  // namespace levels::test
