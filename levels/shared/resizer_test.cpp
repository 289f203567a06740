// Pinch zoom: the formula, the clamp, the freeze at the target, and the content check.
#include <gtest/gtest.h>

#include <ostream>

#include "levels/common/level_test_scene.h"
#include "levels/shared/ResizerObject.h"

namespace levels::test {
namespace {

class SharedResizer : public ::testing::Test {
 protected:
  // The dog of the flea level: 1..4, frozen at 3.5.
  ResizerObject* make(float zoomMin, float zoomMax, float target) {
    dog = s.e.createObject("Dog");
    return s.add<ResizerObject>(dog, [&](ResizerObject& r) {
      r.zoomMin = zoomMin;
      r.zoomMax = zoomMax;
      r.target = target;
    });
  }
  // Two fingers on a horizontal line through the screen's centre, `gap` pixels apart; each
  // further call moves them in one frame.
  void fingers(float gap) {
    vx::Input& in = s.e.input();
    vx::Vec2 a{540 - gap / 2, 1170}, b{540 + gap / 2, 1170};
    if (!down)
      in.touchDown(0, a), in.touchDown(1, b);
    else
      in.touchMove(0, a), in.touchMove(1, b);
    down = true;
    s.frame();
  }
  void lift() {
    s.e.input().touchUp(0, {0, 0});
    s.e.input().touchUp(1, {0, 0});
    s.frame();
    s.frame();
    down = false;
  }
  void expectScale(float xy) {
    EXPECT_NEAR(dog->localScale().x, xy, 1e-4f);
    EXPECT_NEAR(dog->localScale().y, xy, 1e-4f);
    EXPECT_EQ(dog->localScale().z, 0);
  }

  LevelScene s;
  vx::GameObject* dog = nullptr;
  bool down = false;
};

// 100 pixels of spread add 1; the fingers' first frame (no movement yet) adds nothing.
TEST_F(SharedResizer, SpreadOfAHundredPixelsAddsOne) {
  make(1, 4, 3.5f);
  fingers(200);
  expectScale(1);
  fingers(300);
  expectScale(2);
  fingers(250);
  expectScale(1.5f);
}

// Spreading past zoomMax and pinching below zoomMin are clamped on both axes.
TEST_F(SharedResizer, ScaleStaysWithinTheLimits) {
  auto* r = make(1, 2.5f, 9);
  fingers(100);
  fingers(600);  // +5
  expectScale(2.5f);
  fingers(50);  // -5.5
  expectScale(1);
  EXPECT_FALSE(r->t);
}

// At the target it freezes for good; with zoomMax below the target it never does.
TEST_F(SharedResizer, FreezesOnceTheTargetIsReached) {
  auto* r = make(1, 4, 3.5f);
  fingers(100);
  fingers(350);
  expectScale(3.5f);
  EXPECT_TRUE(r->t);
  fingers(100);
  expectScale(3.5f);
  lift();
  fingers(400);
  fingers(100);
  expectScale(3.5f);
}

TEST_F(SharedResizer, NeverFreezesWhenTheTargetIsAboveTheMaximum) {
  auto* r = make(1, 2, 2.2f);
  fingers(100);
  fingers(400);
  expectScale(2);
  EXPECT_FALSE(r->t);
  fingers(300);
  expectScale(1);
}

// One finger, or three, do not zoom.
TEST_F(SharedResizer, OnlyExactlyTwoFingersZoom) {
  make(1, 4, 3.5f);
  vx::Input& in = s.e.input();
  in.touchDown(0, {100, 1000});
  s.frame();
  in.touchMove(0, {400, 1000});
  s.frame();
  EXPECT_EQ(dog->localScale(), (vx::Vec3{1, 1, 1}));
  in.touchDown(1, {500, 1000});
  in.touchDown(2, {600, 1000});
  s.frame();
  in.touchMove(1, {900, 1000});
  s.frame();
  EXPECT_EQ(dog->localScale(), (vx::Vec3{1, 1, 1}));
}

struct ResizerCheck {
  float zoomMin, zoomMax, target;
  std::vector<std::string> issues;
};
std::ostream& operator<<(std::ostream& os, const ResizerCheck& c) {
  return os << c.zoomMin << ".." << c.zoomMax << " target " << c.target;
}

class SharedResizerCheck : public ::testing::TestWithParam<ResizerCheck> {};

TEST_P(SharedResizerCheck, NeedsAPositiveMinimumAndWarnsOfATargetAboveTheMaximum) {
  const ResizerCheck& c = GetParam();
  auto issues = checkScene(levelFile("27", {{{"name", "Dog"},
                                             {"components",
                                              {{{"type", "ResizerObject"},
                                                {"zoomMin", c.zoomMin},
                                                {"zoomMax", c.zoomMax},
                                                {"target", c.target}}}}}}));
  EXPECT_EQ(issueLines(issues), c.issues);
}

INSTANTIATE_TEST_SUITE_P(
    Shared, SharedResizerCheck,
    ::testing::Values(
        ResizerCheck{1, 4, 3.5f, {}}, ResizerCheck{0.4f, 1, 0.55f, {}}, ResizerCheck{1, 4, 4, {}},
        ResizerCheck{0,
                     4,
                     3.5f,
                     {"error zoomMin: level 27: must be above 0 (a pinch would squeeze the "
                      "object to nothing)"}},
        ResizerCheck{-1,
                     4,
                     3.5f,
                     {"error zoomMin: level 27: must be above 0 (a pinch would squeeze the "
                      "object to nothing)"}},
        ResizerCheck{
            1, 2, 2.2f, {"warning target: level 27: above zoomMax, so the pinch never freezes"}}));

}  // namespace
}  // namespace levels::test
