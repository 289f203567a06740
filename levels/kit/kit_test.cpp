// The taped box on a hand-built scene: a tilted body sliding into the cactus opens it; taps
// before fail, the first tap after wins.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "levels/common/level_test_scene.h"
#include "levels/kit/WinKit.h"
#include "levels/shared/BollAcl1.h"

namespace levels::test {
namespace {

struct TapedBox {
  LevelScene s;
  vx::GameObject* box = s.card("Box", {0, 0}, {16, 16});
  vx::SpriteRenderer* picture =
      s.add<vx::SpriteRenderer>(box, [](vx::SpriteRenderer& r) { r.picture = {"box"}; });
  vx::Rigidbody2D* body = s.add<vx::Rigidbody2D>(box, [](vx::Rigidbody2D& b) {
    b.gravityScale = 0;
    b.mass = 5;
    b.linearDrag = 3;
    b.fixedRotation = true;
  });
  WinKit* kit = s.add<WinKit>(box, [this](WinKit& k) {
    k.boxkitYes = {"box_open"};
    k._prefabFalse = s.failure.get();
    k._prefabTrue = s.success.get();
    k._spriteRenderer = picture;
  });
  TapedBox() { box->addComponent<BollAcl1>(); }
  void obstacle(const std::string& tag, vx::Vec3 at) {
    vx::GameObject* o = s.card("Obstacle", at, {10, 40});
    o->setTag(tag);
  }
  // Tilted right until the box has come to rest against what is there, then held level.
  void tiltRight() {
    s.e.input().setAcceleration({0.6f, 0, -0.8f});
    s.frames(90);
    s.e.input().setAcceleration({0, 0, -1});
    s.frames(30);
  }
  vx::Vec3 boxAt() const { return box->position(); }
};

struct Hit {
  const char* tag;
  bool opens;
};
std::ostream& operator<<(std::ostream& os, const Hit& c) {
  return os << c.tag;
}

class KitHit : public ::testing::TestWithParam<Hit> {};

// Only a hit by the "shaker" opens the box; the box is stopped by either.
TEST_P(KitHit, OnlyTheShakerCutsTheTape) {
  TapedBox b;
  b.obstacle(GetParam().tag, {30, 0});
  b.tiltRight();
  EXPECT_GT(b.boxAt().x, 10);
  EXPECT_LT(b.boxAt().x, 18);
  EXPECT_EQ(b.picture->picture.name, GetParam().opens ? "box_open" : "box");
  EXPECT_TRUE(b.s.spawns.empty());
}

INSTANTIATE_TEST_SUITE_P(Kit, KitHit,
                         ::testing::Values(Hit{"shaker", true}, Hit{"wall", false},
                                           Hit{"Shaker", false}));

// Taps on the taped box fail, each at the pointer; after the hit the first tap wins at the
// pointer and later taps spawn nothing, neither success nor failure.
TEST(KitTap, FailsWhileTapedThenWinsOnce) {
  TapedBox b;
  b.obstacle("shaker", {30, 0});
  b.s.tap({2, 3});
  b.s.tap({-4, -1});
  ASSERT_EQ(b.s.count("Failure"), 2);
  EXPECT_NEAR(b.s.spawns[1].position.x, -4, 0.01f);
  b.tiltRight();
  vx::Vec3 at = b.boxAt();
  b.s.tap(at + vx::Vec3{1, 2});
  ASSERT_EQ(b.s.count("Success"), 1);
  EXPECT_NEAR(b.s.spawns[2].position.x, at.x + 1, 0.01f);
  EXPECT_NEAR(b.s.spawns[2].position.y, at.y + 2, 0.01f);
  b.s.tap(at);
  b.s.tap(at);
  EXPECT_EQ(b.s.count("Success"), 1);
  EXPECT_EQ(b.s.count("Failure"), 2);
}

}  // namespace
}  // namespace levels::test
