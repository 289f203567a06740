// The car pinched small and driven into the garage, on a hand-built scene: the car on a road
// scaled 10, as in the level.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/statics.h"
#include "engine/physics/rigidbody2d.h"
#include "levels/car/CarScale.h"
#include "levels/car/ScaleCar.h"
#include "levels/common/level_test_scene.h"

namespace levels::test {
namespace {

class Parking {
 public:
  Parking() {
    CarScale::t = true;  // left locked by an earlier visit
    road->setPosition({0, -1.1f});
    road->setLocalScale({10, 10, 1});
    car->setLocalPosition(ScaleCar::kStart);
    s.add<vx::BoxCollider2D>(car, [](vx::BoxCollider2D& b) { b.size = {2.2f, 1}; });
    s.add<vx::Rigidbody2D>(car, [](vx::Rigidbody2D& b) { b.bodyType = "Kinematic"; });
    pinch = s.add<CarScale>(car, [](CarScale& c) {
      c.zoomMin = 0.4f;
      c.zoomMax = 1;
      c.target = 0.55f;
    });
    drive = s.add<ScaleCar>(car, [this](ScaleCar& d) {
      d._prefabTrue = s.success.get();
      d._prefabFalse = s.failure.get();
    });
    garage->setTag("Garage");
    garage->setPosition({25, -6});
    s.add<vx::BoxCollider2D>(garage, [](vx::BoxCollider2D& b) {
      b.size = {10, 8};
      b.isTrigger = true;
    });
    s.frame();
  }
  ~Parking() { vx::StaticRegistry::resetAll(); }

  // Two fingers about the screen's centre, from `from` to `to` pixels apart in `steps` frames.
  void pinchFingers(float from, float to, float steps = 10) {
    vx::Vec2 c = s.screen({0, -40});
    auto at = [&](float gap, float side) { return c + vx::Vec2{side * gap / 2, 0}; };
    s.e.input().touchDown(0, at(from, -1));
    s.e.input().touchDown(1, at(from, 1));
    s.frame();
    for (float i = 1; i <= steps; ++i) {
      float gap = from + (to - from) * (i / steps);
      s.e.input().touchMove(0, at(gap, -1));
      s.e.input().touchMove(1, at(gap, 1));
      s.frame();
    }
    s.e.input().touchUp(0, at(to, -1));
    s.e.input().touchUp(1, at(to, 1));
    s.frame();
  }
  // A drive button held for `frames` frames (or, with `untilMarker`, until a marker appears):
  // press, one step a frame, release.
  void hold(void (ScaleCar::*step)(), int frames, bool untilMarker = false) {
    size_t before = s.spawns.size();
    drive->ButtonInfo(true);
    for (int i = 0; i < frames && !(untilMarker && s.spawns.size() > before); ++i)
      (drive->*step)(), s.frame();
    drive->ButtonInfo(false);
  }
  float scaleX() const { return car->localScale().x; }

  LevelScene s;
  vx::GameObject* road = s.e.createObject("Road");
  vx::GameObject* car = s.e.createObject("Car", road);
  vx::GameObject* garage = s.e.createObject("Garage");
  CarScale* pinch = nullptr;
  ScaleCar* drive = nullptr;
};

// The lock left from before is cleared as the car first wakes; spreading or closing two
// fingers by 20 pixels changes the local scale by 0.2 (depth 0), within zoomMin..zoomMax.
TEST(CarPinch, ScaleFollowsTheFingersWithinItsLimits) {
  Parking p;
  EXPECT_FALSE(CarScale::t.get());
  p.pinchFingers(300, 280);
  EXPECT_NEAR(p.scaleX(), 0.8f, 1e-3);
  EXPECT_NEAR(p.car->localScale().y, 0.8f, 1e-3);
  EXPECT_EQ(p.car->localScale().z, 0);
  p.pinchFingers(300, 600);
  EXPECT_NEAR(p.scaleX(), 1, 1e-3);
  EXPECT_FALSE(CarScale::t.get());
}

// At or below `target` the pinch locks: further pinching in either direction changes nothing.
TEST(CarPinch, LocksOnceSmallEnough) {
  Parking p;
  p.pinchFingers(400, 300, 20);
  EXPECT_LE(p.scaleX(), 0.55f);
  EXPECT_GE(p.scaleX(), 0.5f);
  EXPECT_TRUE(CarScale::t.get());
  float locked = p.scaleX();
  p.pinchFingers(100, 400);
  p.pinchFingers(400, 100);
  EXPECT_EQ(p.scaleX(), locked);
}

// One finger or three never pinch.
TEST(CarPinch, OnlyExactlyTwoFingersPinch) {
  Parking p;
  p.s.e.input().touchDown(0, {100, 100});
  p.s.frame();
  p.s.e.input().touchMove(0, {400, 100});
  p.s.frame();
  p.s.e.input().touchDown(1, {500, 500});
  p.s.e.input().touchDown(2, {600, 600});
  p.s.frame();
  p.s.e.input().touchMove(1, {900, 900});
  p.s.frame();
  EXPECT_EQ(p.scaleX(), 1);
}

struct Entry {
  float scale;
  bool wins;
};
std::ostream& operator<<(std::ostream& os, const Entry& c) {
  return os << "x scale " << c.scale;
}

class CarGarage : public ::testing::TestWithParam<Entry> {};

// Driven in at x scale 0.6 or less: the success at (25, -10). Above: the failure there, and the
// car is back at its start, full size, with the pinch unlocked.
TEST_P(CarGarage, SmallEnoughParksTooBigStartsOver) {
  const Entry& c = GetParam();
  Parking p;
  p.car->setLocalScale({c.scale, c.scale, 0});
  CarScale::t = true;
  p.hold(&ScaleCar::ButtonForward, 400, true);
  ASSERT_EQ(p.s.spawns.size(), 1u);
  EXPECT_EQ(p.s.spawns[0].original, c.wins ? "Success" : "Failure");
  EXPECT_EQ(p.s.spawns[0].position, (vx::Vec3{25, -10, 0}));
  if (c.wins) {
    EXPECT_EQ(p.scaleX(), c.scale);
    EXPECT_GT(p.car->position().x, 10);  // at the garage
  } else {
    EXPECT_EQ(p.car->localScale(), (vx::Vec3{1, 1, 0}));
    EXPECT_NEAR(p.car->localPosition().x, -3.115f, 1e-4);
    EXPECT_NEAR(p.car->localPosition().y, -0.89f, 1e-4);
    EXPECT_FALSE(CarScale::t.get());
  }
}

INSTANTIATE_TEST_SUITE_P(Car, CarGarage,
                         ::testing::Values(Entry{0.6f, true}, Entry{0.4f, true},
                                           Entry{0.61f, false}, Entry{1, false}));

// Each entry while small enough spawns another success.
TEST(CarGarageAgain, EveryEntryWhileSmallSucceeds) {
  Parking p;
  p.car->setLocalScale({0.5f, 0.5f, 0});
  p.hold(&ScaleCar::ButtonForward, 400);
  p.hold(&ScaleCar::ButtonBack, 200);
  p.hold(&ScaleCar::ButtonForward, 200);
  EXPECT_EQ(p.s.count("Success"), 2);
}

// A step is 0.15 world units along the car's own horizontal axis, whatever the road's scale;
// without a held button nothing moves.
TEST(CarDrive, StepsAreWorldUnitsAlongTheCarsOwnAxis) {
  Parking p;
  vx::Vec3 start = p.car->position();
  EXPECT_NEAR(start.x, -31.15f, 1e-3);
  EXPECT_NEAR(start.y, -10, 1e-3);
  p.drive->ButtonForward();
  p.drive->ButtonBack();
  EXPECT_EQ(p.car->position(), start);
  p.hold(&ScaleCar::ButtonForward, 10);
  EXPECT_NEAR(p.car->position().x, start.x + 1.5f, 1e-3);
  EXPECT_NEAR(p.car->position().y, start.y, 1e-3);
  p.car->setRotation(90);
  p.hold(&ScaleCar::ButtonBack, 4);
  EXPECT_NEAR(p.car->position().x, start.x + 1.5f, 1e-3);
  EXPECT_NEAR(p.car->position().y, start.y - 0.6f, 1e-3);
}

// Reversing past world x -50 puts the car back at its start, its size kept, and spawns the
// failure at (-35, -10).
TEST(CarDrive, ReversingOffTheLeftEdgeStartsOver) {
  Parking p;
  p.car->setLocalScale({0.5f, 0.5f, 0});
  p.hold(&ScaleCar::ButtonBack, 120);
  EXPECT_TRUE(p.s.spawns.empty());
  EXPECT_LT(p.car->position().x, -48);
  p.hold(&ScaleCar::ButtonBack, 20);
  ASSERT_EQ(p.s.count("Failure"), 1);
  EXPECT_EQ(p.s.spawns[0].position, (vx::Vec3{-35, -10, 0}));
  EXPECT_GT(p.car->position().x, -50);
  EXPECT_EQ(p.scaleX(), 0.5f);
}

}  // namespace
}  // namespace levels::test
