// The desktop's mouse, touch screen and keys turned into the game's input.
//
// Fingers: the left mouse button is finger 0 while it is held (a mouse that only moves is the
// hovering pointer); a real touch screen's fingers get the smallest free ids (SDL's own ids
// are large and unstable). Stand-ins for what a mouse cannot do, as real touches:
//   - right button: puts a resting finger down where the pointer is, or lifts it again, so
//     "hold one finger and tap with another" is the resting finger plus the left button;
//   - Ctrl + wheel: a two-finger pinch about the pointer (wheel up spreads the fingers); the
//     fingers lift when Ctrl is let go or the wheel rests for a moment.
// Tilt: the arrow keys lean the phone towards their side (what rolls, rolls that way), easing
// in and back; a real accelerometer, when there is one, replaces them.
#pragma once

#include <cstdint>
#include <map>

#include "engine/input/input.h"

namespace vx {

class DesktopInput {
 public:
  explicit DesktopInput(Input& input) : input_(input) {}

  // Pointer positions are screen pixels (the drawable's, not window points).
  void mouseMove(Vec2 pos);
  void leftButton(bool down, Vec2 pos);
  void rightButton(bool down, Vec2 pos);
  // One wheel step (positive: away from the user); with Ctrl it pinches.
  void wheel(float steps, bool ctrl, Vec2 pos, double now);
  void ctrlReleased();

  void fingerDown(int64_t sdlFinger, Vec2 pos);
  void fingerMove(int64_t sdlFinger, Vec2 pos);
  void fingerUp(int64_t sdlFinger, Vec2 pos);

  // Arrow keys held: -1, 0 or 1 on each axis (x right, y up).
  void setTiltKeys(int x, int y) { keyX_ = x, keyY_ = y; }
  // A reading of a real accelerometer in units of gravity (the engine's convention); from then
  // on the keys no longer tilt.
  void accelerometer(Vec3 a);

  // Once a frame, before the engine's frame: eases the tilt, lifts a pinch that rested.
  void update(double now, float dt);

  bool restingFingerDown() const { return resting_ >= 0; }
  bool pinching() const { return pinchA_ >= 0; }
  float pinchSpread() const { return spread_; }
  Vec3 tilt() const { return tilt_; }

  // Tilt of the keys: how far the phone leans (units of gravity) and how fast it gets there.
  static constexpr float kKeyTilt = 0.6f;
  static constexpr float kTiltPerSecond = 3.0f;
  // The pinch: first spread, change per wheel step, and the rest that ends it.
  static constexpr float kPinchStart = 240;
  static constexpr float kPinchStep = 1.12f;
  static constexpr double kPinchRest = 0.35;

 private:
  int freeId(int from = 0) const;
  void endPinch();
  Input& input_;
  std::map<int64_t, int> sdlFingers_;  // SDL finger id -> our id
  std::map<int, bool> used_;           // our ids in use
  bool leftHeld_ = false;
  int resting_ = -1;
  Vec2 restingAt_{};
  int pinchA_ = -1, pinchB_ = -1;
  Vec2 pinchCentre_{};
  float spread_ = 0;
  double lastWheel_ = 0;
  int keyX_ = 0, keyY_ = 0;
  bool sensor_ = false;
  Vec3 tilt_{0, 0, -1};
};

}  // namespace vx
