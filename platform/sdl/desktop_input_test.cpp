#include "platform/sdl/desktop_input.h"

#include <gtest/gtest.h>

#include <vector>

namespace vx {
namespace {

// The touches of the next frame, as (finger id, phase) pairs.
struct Frame {
  Input input;
  DesktopInput desk{input};
  std::vector<std::pair<int, TouchPhase>> next() {
    input.beginFrame();
    std::vector<std::pair<int, TouchPhase>> out;
    for (const Touch& t : input.touches()) out.push_back({t.fingerId, t.phase});
    return out;
  }
};

using P = std::vector<std::pair<int, TouchPhase>>;
constexpr auto kBegan = TouchPhase::Began, kStill = TouchPhase::Stationary,
               kMoved = TouchPhase::Moved, kEnded = TouchPhase::Ended;

TEST(DesktopInput, TheLeftButtonIsFingerZeroAndAMovingMouseOnlyPoints) {
  Frame f;
  f.desk.mouseMove({10, 20});
  EXPECT_EQ(f.next(), P{});
  EXPECT_EQ(f.input.pointerPosition(), (Vec2{10, 20}));
  f.desk.leftButton(true, {10, 20});
  EXPECT_EQ(f.next(), (P{{0, kBegan}}));
  EXPECT_TRUE(f.input.pointerWentDown());
  f.desk.mouseMove({30, 20});
  EXPECT_EQ(f.next(), (P{{0, kMoved}}));
  EXPECT_EQ(f.input.pointerPosition(), (Vec2{30, 20}));
  f.desk.leftButton(false, {30, 20});
  EXPECT_EQ(f.next(), (P{{0, kEnded}}));
  EXPECT_TRUE(f.input.pointerWentUp());
  EXPECT_EQ(f.next(), P{});
}

TEST(DesktopInput, TheRightButtonPutsDownAndLiftsARestingSecondFinger) {
  Frame f;
  // Held mouse first, then the resting finger: fingers 0 and 1.
  f.desk.leftButton(true, {5, 5});
  f.desk.rightButton(true, {5, 5});
  f.desk.rightButton(false, {5, 5});  // the release alone does nothing
  EXPECT_EQ(f.next(), (P{{0, kBegan}, {1, kBegan}}));
  f.desk.leftButton(false, {5, 5});
  EXPECT_EQ(f.next(), (P{{0, kEnded}, {1, kStill}}));
  // A press with the finger still resting is finger 0 again.
  f.desk.leftButton(true, {50, 50});
  EXPECT_EQ(f.next(), (P{{0, kBegan}, {1, kStill}}));
  f.desk.rightButton(true, {50, 50});
  EXPECT_EQ(f.next(), (P{{0, kStill}, {1, kEnded}}));
  EXPECT_FALSE(f.desk.restingFingerDown());
  // Resting finger alone: it is finger 1, leaving 0 to the mouse.
  Frame g;
  g.desk.rightButton(true, {7, 7});
  EXPECT_EQ(g.next(), (P{{1, kBegan}}));
}

TEST(DesktopInput, CtrlAndTheWheelPinchAboutThePointerAndTheFingersLiftAtRest) {
  Frame f;
  f.desk.wheel(1, false, {100, 100}, 0.0);
  EXPECT_EQ(f.next(), P{});  // a plain wheel is no gesture
  f.desk.wheel(1, true, {100, 100}, 1.0);
  EXPECT_EQ(f.next(), (P{{0, kBegan}, {1, kBegan}}));
  auto spread = [&] { return f.input.touches()[1].position.x - f.input.touches()[0].position.x; };
  EXPECT_FLOAT_EQ(spread(), DesktopInput::kPinchStart);
  EXPECT_FLOAT_EQ((f.input.touches()[0].position.x + f.input.touches()[1].position.x) / 2, 100);
  f.desk.wheel(2, true, {300, 300}, 1.1);  // the centre stays where the pinch began
  f.next();
  EXPECT_NEAR(spread(), DesktopInput::kPinchStart * 1.12f * 1.12f, 0.01f);
  EXPECT_FLOAT_EQ(f.input.touches()[0].position.y, 100);
  f.desk.wheel(-3, true, {100, 100}, 1.2);
  f.next();
  EXPECT_LT(spread(), DesktopInput::kPinchStart);
  f.desk.update(1.2 + DesktopInput::kPinchRest / 2, 1 / 60.f);
  EXPECT_EQ(f.next(), (P{{0, kStill}, {1, kStill}}));
  f.desk.update(1.2 + DesktopInput::kPinchRest * 2, 1 / 60.f);
  EXPECT_EQ(f.next(), (P{{0, kEnded}, {1, kEnded}}));
  // Letting go of Ctrl ends a pinch at once.
  f.desk.wheel(1, true, {100, 100}, 5.0);
  f.next();
  f.desk.ctrlReleased();
  EXPECT_EQ(f.next(), (P{{0, kEnded}, {1, kEnded}}));
}

TEST(DesktopInput, TouchScreenFingersGetSmallStableIds) {
  Frame f;
  f.desk.fingerDown(987654321, {1, 1});
  f.desk.fingerDown(-42, {2, 2});
  EXPECT_EQ(f.next(), (P{{0, kBegan}, {1, kBegan}}));
  f.desk.fingerMove(-42, {3, 3});
  f.desk.fingerUp(987654321, {1, 1});
  EXPECT_EQ(f.next(), (P{{0, kEnded}, {1, kMoved}}));
  f.desk.fingerDown(5, {4, 4});  // the freed id is taken again
  EXPECT_EQ(f.next(), (P{{0, kBegan}, {1, kStill}}));
  f.desk.fingerUp(777, {0, 0});  // a finger never seen goes nowhere
  EXPECT_EQ(f.next(), (P{{0, kStill}, {1, kStill}}));
}

TEST(DesktopInput, ArrowKeysLeanThePhoneUntilARealSensorSpeaks) {
  Frame f;
  f.desk.setTiltKeys(1, 0);
  f.desk.update(0, 0.1f);
  EXPECT_NEAR(f.desk.tilt().x, 0.3f, 1e-4f);  // easing in
  for (int i = 0; i < 10; ++i) f.desk.update(0, 0.1f);
  EXPECT_NEAR(f.input.acceleration().x, DesktopInput::kKeyTilt, 1e-4f);
  EXPECT_NEAR(f.input.acceleration().y, 0, 1e-4f);
  EXPECT_NEAR(f.input.acceleration().z, -0.8f, 1e-3f);  // still one gravity long
  f.desk.setTiltKeys(0, -1);
  for (int i = 0; i < 10; ++i) f.desk.update(0, 0.1f);
  EXPECT_NEAR(f.input.acceleration().x, 0, 1e-4f);
  EXPECT_NEAR(f.input.acceleration().y, -DesktopInput::kKeyTilt, 1e-4f);
  f.desk.accelerometer({0.1f, 0.2f, -0.97f});
  f.desk.setTiltKeys(1, 1);
  f.desk.update(0, 1);
  EXPECT_EQ(f.input.acceleration(), (Vec3{0.1f, 0.2f, -0.97f}));
}

}  // namespace
}  // namespace vx
