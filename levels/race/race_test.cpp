// The car race on a hand-built scene: the road (scale 10) with its two cars, the pedals and the
// traffic light getting the touch dispatcher's messages, and the finish line.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/engine.h"
#include "engine/core/statics.h"
#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/race/BackDvij1.h"
#include "levels/race/ContactFinger.h"
#include "levels/race/ScaleCar1.h"
#include "levels/race/UpDvig1.h"
#include "levels/race/race_drive.h"

namespace levels::test {
namespace {

struct StepCase {
  vx::Vec3 from, to;
  float maxStep;
  vx::Vec3 want;
};
std::ostream& operator<<(std::ostream& os, const StepCase& c) {
  return os << "from " << c.from.x << "," << c.from.y << " by " << c.maxStep;
}

class RaceStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(RaceStep, MovesAlongTheLineAndNeverPast) {
  const StepCase& c = GetParam();
  vx::Vec3 got = race::stepToward(c.from, c.to, c.maxStep);
  EXPECT_NEAR(got.x, c.want.x, 1e-4f);
  EXPECT_NEAR(got.y, c.want.y, 1e-4f);
  EXPECT_NEAR(got.z, c.want.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Race, RaceStep,
    ::testing::Values(StepCase{{0, 0, 0}, {3, 4, 0}, 1, {0.6f, 0.8f, 0}},
                      StepCase{{0, 0, 0}, {3, 4, 0}, 5, {3, 4, 0}},        // exactly in reach
                      StepCase{{2.9f, 3.9f, 0}, {3, 4, 0}, 1, {3, 4, 0}},  // would overshoot
                      StepCase{{3, 4, 0}, {3, 4, 0}, 1, {3, 4, 0}},        // already there
                      StepCase{{0, 0, 2}, {0, 0, 0}, 0.5f, {0, 0, 1.5f}},
                      StepCase{{1, 1, 0}, {5, 1, 0}, 0, {1, 1, 0}}));

struct RaceScene {
  RaceScene() {
    vx::StaticRegistry::resetAll();
    s.allowReload();
    game = s.e.createObject("GameView");
    road = s.e.createObject("Road");
    road->setPosition({0, -1});
    road->setLocalScale({10, 10, 1});
    car = carOn("PlayerCar", "Car", {-3.24f, -1.94f, 0});
    blue = carOn("BlueCar", "Car2", {-3.2f, -0.9f, 0});
    gas = s.add<UpDvig1>(s.e.createObject("Gas"), [&](UpDvig1& u) { u.car = car; });
    back = s.add<BackDvij1>(s.e.createObject("Reverse"), [&](BackDvij1& b) {
      b.car = car;
      b._prefabFalse = s.failure.get();
    });
    light = s.e.createObject("TrafficLight");
    light->addComponent<ContactFinger>();
    vx::GameObject* line = s.e.createObject("Finish");
    line->setPosition({25, -15});
    s.add<vx::BoxCollider2D>(line, [](vx::BoxCollider2D& b) {
      b.size = {4, 24};
      b.isTrigger = true;
    });
    finish = s.add<ScaleCar1>(line, [&](ScaleCar1& f) {
      f._prefabTrue = s.success.get();
      f._prefabFalse = s.failure.get();
      f.blueCar = blue;
      f._game = game;
    });
    s.frame();
    hold(light);  // the blue car waits until a test lets it go
  }
  vx::GameObject* carOn(const char* name, const char* tag, vx::Vec3 local) {
    vx::GameObject* o = s.e.createObject(name, road);
    o->setTag(tag);
    o->setLocalPosition(local);
    s.add<vx::BoxCollider2D>(o, [](vx::BoxCollider2D& b) { b.size = {1, 0.6f}; });
    s.add<vx::Rigidbody2D>(o, [](vx::Rigidbody2D& b) { b.bodyType = "Kinematic"; });
    return o;
  }
  void hold(vx::GameObject* o) { s.e.sendMessage(o, "OnTouchDown"); }
  void lift(vx::GameObject* o) { s.e.sendMessage(o, "OnTouchUp"); }
  LevelScene s;
  vx::GameObject *game = nullptr, *road = nullptr, *car = nullptr, *blue = nullptr;
  vx::GameObject* light = nullptr;
  UpDvig1* gas = nullptr;
  BackDvij1* back = nullptr;
  ScaleCar1* finish = nullptr;
};

// The pedal drives from its "OnTouchDown" to its "OnTouchUp" or "OnTouchExit", at 1.5 road
// units a second; "OnTouchStay" changes nothing.
TEST(Race, TheGasPedalDrivesWhileTouched) {
  for (const char* end : {"OnTouchUp", "OnTouchExit"}) {
    SCOPED_TRACE(end);
    RaceScene r;
    r.hold(r.gas->object());
    r.s.seconds(1);
    r.s.e.sendMessage(r.gas->object(), "OnTouchStay");
    r.s.seconds(1);
    EXPECT_NEAR(r.car->localPosition().x, -3.24f + 3.0f, 0.05f);
    r.s.e.sendMessage(r.gas->object(), end);
    float x = r.car->localPosition().x;
    r.s.seconds(1);
    EXPECT_EQ(r.car->localPosition().x, x);
  }
}

// Both cars stop exactly at the end of the road and stay there.
TEST(Race, CarsStopExactlyAtTheEndOfTheRoad) {
  RaceScene r;
  r.s.e.destroy(r.finish->object()->getComponent<vx::BoxCollider2D>());
  r.lift(r.light);
  r.hold(r.gas->object());
  r.s.seconds(40);
  EXPECT_EQ(r.car->localPosition(), (vx::Vec3{50, -0.89f, 0}));
  EXPECT_EQ(r.blue->localPosition(), (vx::Vec3{50, -0.89f, 0}));
}

// Backing off the left edge puts the car back on the start line and fails there, without a
// restart; the reverse pedal goes on working.
TEST(Race, ReversingOffTheEdgeResetsTheCar) {
  RaceScene r;
  r.hold(r.back->object());
  r.s.seconds(1);
  EXPECT_EQ(r.s.count("Failure"), 0);
  for (int i = 0; i < 60 && r.s.count("Failure") == 0; ++i) r.s.frame();  // past world x -50
  r.lift(r.back->object());
  ASSERT_EQ(r.s.count("Failure"), 1);
  EXPECT_EQ(r.s.spawns[0].position, (vx::Vec3{-35, -10, 0}));
  EXPECT_EQ(r.car->localPosition(), (vx::Vec3{-3.24f, -1.94f, 0}));
  r.s.seconds(1);
  EXPECT_EQ(r.s.e.sceneLoads(), 0);
  EXPECT_EQ(r.s.count("Failure"), 1);
}

struct WaitCase {
  const char* name;
  const char* lightMessage;  // sent to the traffic light after the press
  bool gameShown;
  bool blueMoves;
};
std::ostream& operator<<(std::ostream& os, const WaitCase& c) {
  return os << c.name;
}

class RaceBlueCar : public ::testing::TestWithParam<WaitCase> {};

// The blue car drives at 1.6 only with no finger on the traffic light and the game in view.
TEST_P(RaceBlueCar, DrivesOnlyWhenLetGoAndInView) {
  RaceScene r;
  r.game->setActive(GetParam().gameShown);
  if (GetParam().lightMessage) r.s.e.sendMessage(r.light, GetParam().lightMessage);
  r.s.seconds(1);
  float moved = r.blue->localPosition().x + 3.2f;
  EXPECT_NEAR(moved, GetParam().blueMoves ? 1.6f : 0, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Race, RaceBlueCar,
                         ::testing::Values(WaitCase{"FingerOnTheLight", nullptr, true, false},
                                           WaitCase{"FingerResting", "OnTouchStay", true, false},
                                           WaitCase{"FingerLifted", "OnTouchUp", true, true},
                                           WaitCase{"FingerSlidOff", "OnTouchExit", true, true},
                                           WaitCase{"UnderTheMenu", "OnTouchUp", false, false}));

// Holding the light and the gas, the player's car wins once; the blue car arriving after it
// neither fails nor restarts.
TEST(Race, ThePlayersCarFirstWinsOnce) {
  RaceScene r;
  r.hold(r.gas->object());
  r.s.seconds(4.5f);
  ASSERT_EQ(r.s.count("Success"), 1);
  EXPECT_EQ(r.s.spawns[0].position, (vx::Vec3{25, -10, 0}));
  r.lift(r.light);
  r.lift(r.gas->object());
  r.car->setLocalPosition({-3.24f, -1.94f, 0});  // back over the line: no second copy
  r.s.frames(2);
  r.hold(r.gas->object());
  r.s.seconds(10);
  EXPECT_EQ(r.s.count("Success"), 1);
  EXPECT_EQ(r.s.count("Failure"), 0);
  EXPECT_EQ(r.s.e.sceneLoads(), 0);
}

// The blue car first: a failure and a restart half a second later.
TEST(Race, TheBlueCarFirstRestarts) {
  RaceScene r;
  r.lift(r.light);
  r.s.seconds(3.6f);
  ASSERT_EQ(r.s.count("Failure"), 1);
  EXPECT_EQ(r.s.spawns[0].position, (vx::Vec3{-35, -10, 0}));
  r.s.seconds(0.6f);
  EXPECT_EQ(r.s.e.sceneLoads(), 1);
}

// The traffic light starts free at every load, whatever the last one left.
TEST(Race, AStartFreesTheTrafficLight) {
  ContactFinger::Key = false;
  LevelScene s;
  s.e.createObject("Light")->addComponent<ContactFinger>();
  s.frame();
  EXPECT_TRUE(ContactFinger::Key);
}

}  // namespace
}  // namespace levels::test
