// SDL's mouse, touch, wheel and sensor events turned into the game's input: one translation for
// the desktop window and the browser page.
//
// Fingers: the left mouse button is finger 0 while it is held (a mouse that only moves is the
// hovering pointer); a touch screen's fingers get the smallest free ids (SDL's own ids are 64-bit,
// large and unstable: a browser's touch identifiers, a desktop's device numbers). Stand-ins for
// what a mouse cannot do, as real touches:
//   - right button: puts a resting finger down where the pointer is, or lifts it again, so
//     "hold one finger and tap with another" is the resting finger plus the left button;
//   - Ctrl + wheel: a two-finger pinch about the pointer (wheel up spreads the fingers); the
//     fingers lift when Ctrl is let go or the wheel rests for a moment.
// Tilt: the arrow keys lean the phone towards their side (what rolls, rolls that way), easing
// in and back; a real accelerometer, when there is one, replaces them. The window reads the keys
// each frame; the page tilts the phone itself (its own stand-in arrows), so it never asks.
#pragma once

#include <cstdint>
#include <map>

#include "engine/input/input.h"

union SDL_Event;

namespace vx {

class SdlInput {
 public:
  explicit SdlInput(Input& input) : input_(input) {}

  // The screen the events land on: its size in drawable pixels (fingers come as 0..1 of it)
  // and pixels per window point (mouse positions come in points; high-DPI screens have more).
  void setScreen(Vec2 pixels, Vec2 pixelsPerPoint);
  // One event, at `now` seconds. True when it was pointer, finger, wheel or sensor input (a
  // release of Ctrl also ends a pinch, but the key stays the caller's too: false).
  bool handle(const SDL_Event& e, double now);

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

  // A reading of a real accelerometer in units of gravity (the engine's convention); from then
  // on the keys no longer tilt.
  void accelerometer(Vec3 a);
  // Once a frame, where the arrow keys tilt: the keys held, -1, 0 or 1 on each axis (x right,
  // y up); eases the tilt towards them over `dt` seconds.
  void tiltKeys(int x, int y, float dt);

  // Once a frame, before the engine's frame: lifts a pinch that rested.
  void update(double now);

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
  Vec2 points(float x, float y) const { return {x * perPoint_.x, y * perPoint_.y}; }
  Input& input_;
  Vec2 screen_{1, 1}, perPoint_{1, 1};
  Vec2 mouseAt_{};                     // the mouse's latest position, pixels
  std::map<int64_t, int> sdlFingers_;  // SDL finger id -> our id
  std::map<int, bool> used_;           // our ids in use
  bool leftHeld_ = false;
  int resting_ = -1;
  Vec2 restingAt_{};
  int pinchA_ = -1, pinchB_ = -1;
  Vec2 pinchCentre_{};
  float spread_ = 0;
  double lastWheel_ = 0;
  bool sensor_ = false;
  Vec3 tilt_{0, 0, -1};
};

}  // namespace vx
