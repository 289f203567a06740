// The night city on a hand-built scene: the dial turned by the finger until the moon reaches
// the marked spot, nightfall, and the dial that no longer turns.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/shared/RotateSunAndMoon.h"
#include "levels/sunmoon/WinLevel64.h"

namespace levels::test {
namespace {

constexpr vx::Vec3 kPivot{0, -10, 0};

struct NightScene {
  NightScene() {
    night = s.e.createObject("Night");
    night->setActive(false);
    vx::GameObject* c = s.e.createObject("City");
    city = s.add<vx::SpriteRenderer>(c, [](vx::SpriteRenderer& r) { r.picture = {"day"}; });
    dialObject = s.card("Dial", kPivot, {60, 60});
    dial = s.add<RotateSunAndMoon>(dialObject);
    moon = s.e.createObject("Moon", dialObject);
    moon->setTag("moon");
    moon->setLocalPosition({0, -35, 0});
    s.add<vx::CircleCollider2D>(moon, [](vx::CircleCollider2D& b) { b.radius = 3; });
    s.add<vx::Rigidbody2D>(moon, [](vx::Rigidbody2D& r) { r.bodyType = "Kinematic"; });
    vx::GameObject* spot = s.e.createObject("Spot");
    spot->setPosition({0, 25});
    s.add<vx::BoxCollider2D>(spot, [](vx::BoxCollider2D& b) {
      b.size = {16, 12};
      b.isTrigger = true;
    });
    win = s.add<WinLevel64>(spot, [&](WinLevel64& w) {
      w._night = night;
      w.spriteRenderer = city;
      w._nightSity = {"night"};
      w._daySity = {"day"};
      w._prefabTrue = s.success.get();
      w.rotateObject = dial;
    });
  }
  LevelScene s;
  vx::GameObject* night = nullptr;
  vx::SpriteRenderer* city = nullptr;
  vx::GameObject* dialObject = nullptr;
  RotateSunAndMoon* dial = nullptr;
  vx::GameObject* moon = nullptr;
  WinLevel64* win = nullptr;
};

// Held and pulled down below the pivot, the dial turns the moon up into the spot: night falls,
// one success at the finger, and the dial stops turning though the finger is still down.
TEST(NightCity, PullingTheDialDownBringsTheNight) {
  NightScene n;
  n.s.press({20, -10});
  n.s.moveTo({20, -30});
  n.s.frames(3);
  EXPECT_EQ(n.s.spawns.size(), 0u);
  EXPECT_FALSE(n.night->activeSelf());
  n.s.moveTo({0, -40});
  n.s.frames(3);
  ASSERT_EQ(n.s.count("Success"), 1);
  EXPECT_NEAR(n.s.spawns[0].position.y, -40, 0.01f);
  EXPECT_TRUE(n.night->activeSelf());
  EXPECT_EQ(n.city->picture.name, "night");
  EXPECT_FALSE(n.dial->enabled());
  float turned = n.dialObject->rotation();
  n.s.moveTo({30, -10});
  n.s.frames(3);
  EXPECT_EQ(n.dialObject->rotation(), turned);
}

// Something else in the spot (the sun) changes nothing; the moon entering again after its
// first visit darkens again but spawns no second success.
TEST(NightCity, OnlyTheMoonCountsAndTheSuccessComesOnce) {
  NightScene n;
  n.moon->setTag("sun");
  n.dialObject->setRotation(180);
  n.s.frames(3);
  EXPECT_EQ(n.s.spawns.size(), 0u);
  EXPECT_EQ(n.city->picture.name, "day");
  n.moon->setTag("moon");
  n.dialObject->setRotation(0);
  n.s.frames(3);
  n.dialObject->setRotation(180);
  n.s.frames(3);
  ASSERT_EQ(n.s.count("Success"), 1);
  n.city->picture = {"day"};
  n.night->setActive(false);
  n.dialObject->setRotation(0);
  n.s.frames(3);
  n.dialObject->setRotation(180);
  n.s.frames(3);
  EXPECT_EQ(n.s.count("Success"), 1);
  EXPECT_EQ(n.city->picture.name, "night");
  EXPECT_TRUE(n.night->activeSelf());
}

}  // namespace
}  // namespace levels::test
