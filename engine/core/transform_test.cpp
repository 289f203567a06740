// World transforms through the parent chain, and a zero scale (a pinch may set one).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"

namespace vx {
namespace {

bool finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(Transform, SetPositionRoundTripsUnderATurnedScaledParent) {
  Engine e;
  GameObject* p = e.createObject("Parent");
  p->setLocalPosition({10, -5, 2});
  p->setLocalRotation(30);
  p->setLocalScale({2, 0.5f, 1});
  GameObject* c = e.createObject("Child", p);
  c->setPosition({3, 4, 7});
  EXPECT_NEAR(c->position().x, 3, 1e-4);
  EXPECT_NEAR(c->position().y, 4, 1e-4);
  EXPECT_NEAR(c->position().z, 7, 1e-4);
  EXPECT_NEAR(c->localPosition().z, 5, 1e-4);
  c->setRotation(45);
  EXPECT_NEAR(c->rotation(), 45, 1e-4);
  EXPECT_NEAR(c->localRotation(), 15, 1e-4);
}

// A parent squashed to zero on one axis: no NaN anywhere, and the other axis still lands.
TEST(Transform, ZeroScaleParentGivesNoNaN) {
  struct Case {
    const char* what;
    Vec3 scale;
    float rotation;
  };
  for (const Case& k :
       {Case{"x squashed", {0, 2, 1}, 0}, Case{"y squashed, turned", {3, 0, 1}, 90},
        Case{"both squashed", {0, 0, 1}, 30}, Case{"depth squashed", {1, 1, 0}, 0}}) {
    SCOPED_TRACE(k.what);
    Engine e;
    GameObject* p = e.createObject("Parent");
    p->setLocalPosition({1, 1, 0});
    p->setLocalRotation(k.rotation);
    p->setLocalScale(k.scale);
    GameObject* c = e.createObject("Child", p);
    c->setPosition({5, 6, 1});
    EXPECT_TRUE(finite(c->localPosition()));
    EXPECT_TRUE(finite(c->position()));
    Affine2 inv = p->worldMatrix().inverse();
    for (float f : {inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty}) EXPECT_TRUE(std::isfinite(f));
    // Along an axis that keeps its length the child goes where it was put.
    Vec2 axisX = p->worldMatrix().applyVector({1, 0});
    Vec2 axisY = p->worldMatrix().applyVector({0, 1});
    Vec3 at = c->position();
    Vec2 d = Vec2{at.x, at.y} - Vec2{5, 6};
    if (axisX.length() > 0) {
      Vec2 n = axisX * (1 / axisX.length());
      EXPECT_NEAR(d.x * n.x + d.y * n.y, 0, 1e-4);
    }
    if (axisY.length() > 0) {
      Vec2 n = axisY * (1 / axisY.length());
      EXPECT_NEAR(d.x * n.x + d.y * n.y, 0, 1e-4);
    }
  }
}

TEST(Transform, InverseOfARegularMatrixUndoesIt) {
  Affine2 m = Affine2::trs({4, -2}, 60, {2, 3});
  Vec2 p = m.inverse().apply(m.apply({1.5f, -7}));
  EXPECT_NEAR(p.x, 1.5f, 1e-4);
  EXPECT_NEAR(p.y, -7, 1e-4);
}

}  // namespace
}  // namespace vx
