// The tilt behaviours on real bodies without gravity: the velocity that BollAcl sets each
// physics step against the impulses that BollAcl1 and MoveGlass add up, and the ball's hole.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/shared/BollAcl.h"
#include "levels/shared/BollAcl1.h"
#include "levels/shared/MoveGlass.h"

namespace levels::test {
namespace {

// One physics step per frame.
constexpr float kStep = 0.02f;

vx::Rigidbody2D* floatingBody(LevelScene& s, vx::GameObject* o, float mass) {
  return s.add<vx::Rigidbody2D>(o, [&](vx::Rigidbody2D& b) {
    b.gravityScale = 0;
    b.mass = mass;
    b.angularDrag = 0;
  });
}

// The velocity is replaced each step: whatever the ball had, it has tilt x 20 from the first
// step on, and no more however long the phone stays tilted.
TEST(SharedTilt, BollAclSetsTheVelocityEachStep) {
  LevelScene s;
  vx::GameObject* ball = s.e.createObject("Marble");
  auto* body = floatingBody(s, ball, 3);
  s.add<BollAcl>(ball, [&](BollAcl& b) {
    b.rB = body;
    b._truePrefab = s.success.get();
  });
  body->setVelocity({40, 40});
  s.e.input().setAcceleration({0.5f, -0.25f, -0.8f});
  for (int step = 1; step <= 5; ++step) {
    s.frame(kStep);
    EXPECT_NEAR(body->velocity().x, 10, 1e-3f) << "step " << step;
    EXPECT_NEAR(body->velocity().y, -5, 1e-3f) << "step " << step;
  }
  s.e.input().setAcceleration({0, 0, -1});
  s.frame(kStep);
  EXPECT_NEAR(body->velocity().x, 0, 1e-3f);
}

struct Impulse {
  const char* cls;
  float mass;
  float perG;  // the script's constant
};
std::ostream& operator<<(std::ostream& os, const Impulse& c) {
  return os << c.cls << " mass " << c.mass;
}

class SharedTiltImpulse : public ::testing::TestWithParam<Impulse> {};

// An impulse of tilt x constant each step, velocity changing by it over the mass: held tilted,
// the speed grows step after step.
TEST_P(SharedTiltImpulse, AddsAnImpulseEachStep) {
  const Impulse& c = GetParam();
  LevelScene s;
  vx::GameObject* box = s.e.createObject("Box");
  auto* body = floatingBody(s, box, c.mass);
  box->addComponent(vx::ComponentRegistry::create(c.cls));
  body->setVelocity({1, 0});
  s.e.input().setAcceleration({0.2f, 0.4f, -0.9f});
  for (int step = 1; step <= 4; ++step) {
    s.frame(kStep);
    const float t = static_cast<float>(step);
    EXPECT_NEAR(body->velocity().x, 1 + t * 0.2f * c.perG / c.mass, 1e-3f) << "step " << step;
    EXPECT_NEAR(body->velocity().y, t * 0.4f * c.perG / c.mass, 1e-3f) << "step " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(Shared, SharedTiltImpulse,
                         ::testing::Values(Impulse{"BollAcl1", 1, 35}, Impulse{"BollAcl1", 4, 35},
                                           Impulse{"MoveGlass", 1, 15},
                                           Impulse{"MoveGlass", 2.5f, 15}));

// The first step over a "Hole" spawns one success copy at the origin and the ball vanishes;
// another trigger area under it does nothing.
TEST(SharedTiltHole, BallInTheHoleWinsOnceAndVanishes) {
  LevelScene s;
  vx::GameObject* rug = s.e.createObject("Rug");
  rug->setTag("Rug");
  rug->setPosition({25, -30});
  s.add<vx::BoxCollider2D>(rug, [](vx::BoxCollider2D& b) {
    b.size = {30, 30};
    b.isTrigger = true;
  });
  vx::GameObject* hole = s.e.createObject("Hole");
  hole->setTag("Hole");
  hole->setPosition({25, -42});
  s.add<vx::CircleCollider2D>(hole, [](vx::CircleCollider2D& c) {
    c.radius = 4;
    c.isTrigger = true;
  });
  vx::GameObject* ball = s.e.createObject("Marble");
  ball->setPosition({25, -20});
  s.add<vx::CircleCollider2D>(ball, [](vx::CircleCollider2D& c) { c.radius = 3; });
  auto* body = floatingBody(s, ball, 1);
  auto* b = s.add<BollAcl>(ball, [&](BollAcl& a) {
    a.rB = body;
    a._truePrefab = s.success.get();
  });
  // Straight down at 30 units a second: over the rug for a while, then into the hole.
  s.e.input().setAcceleration({0, -1.5f, -0.8f});
  for (int i = 0; i < 60 && ball->activeSelf(); ++i) {
    s.frame(kStep);
    if (ball->position().y > -34.9f) {
      EXPECT_EQ(s.count("Success"), 0) << "at " << ball->position().y;
    }
  }
  EXPECT_FALSE(ball->activeSelf());
  EXPECT_TRUE(b->t);
  s.frames(30, kStep);
  ASSERT_EQ(s.count("Success"), 1);
  EXPECT_EQ(s.spawns[0].position, (vx::Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace levels::test
