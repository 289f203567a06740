/*
 * Feeds mouse, wheel, touch screen and sensor events to one Input as touches, pointer moves and
 * acceleration. All sources share the ids in used_: an id is taken when its finger goes down and
 * freed when it lifts, so two sources never drive the same finger. Events act at once, while
 * update has to run every frame for what depends on time, the end of a resting pinch and the
 * easing of the tilt.
 */
#include "platform/sdl/desktop_input.h"

#include <algorithm>
#include <cmath>

namespace vx {

int DesktopInput::freeId(int from) const {
  int id = from;
  while (used_.count(id)) ++id;
  return id;
}

void DesktopInput::mouseMove(Vec2 pos) {
  if (leftHeld_)
    input_.touchMove(0, pos);
  else
    input_.mouseMove(pos);
}

void DesktopInput::leftButton(bool down, Vec2 pos) {
  // Also swallows the release of a press that was refused below, as leftHeld_ stayed false for it.
  if (down == leftHeld_) return;
  if (down && used_.count(0)) return;  // finger 0 is a touch screen's or a pinch's right now
  leftHeld_ = down;
  if (down) {
    used_[0] = true;
    input_.touchDown(0, pos);
  } else {
    used_.erase(0);
    input_.touchUp(0, pos);
    // With the finger gone the mouse is a hovering pointer again, and Input learns where it is.
    input_.mouseMove(pos);
  }
}

void DesktopInput::rightButton(bool down, Vec2 pos) {
  if (!down) return;  // the press alone puts the finger down or lifts it
  if (resting_ >= 0) {
    // Lifted where it was put down, not at the pointer, so the resting finger never seems to move.
    input_.touchUp(resting_, restingAt_);
    used_.erase(resting_);
    resting_ = -1;
    return;
  }
  // Finger 0 stays the left button's, held or not.
  resting_ = freeId(1);
  used_[resting_] = true;
  restingAt_ = pos;
  input_.touchDown(resting_, pos);
}

void DesktopInput::wheel(float steps, bool ctrl, Vec2 pos, double now) {
  if (!ctrl || steps == 0) return;
  lastWheel_ = now;
  // The first step only puts the fingers down at the starting spread; its size and direction count
  // from the second on. Two steps up then give 240 * 1.12 * 1.12, about 301.
  if (pinchA_ < 0) {
    pinchCentre_ = pos;
    spread_ = kPinchStart;
    pinchA_ = freeId();
    // Marked before the second id is sought, or both fingers would get the same one.
    used_[pinchA_] = true;
    pinchB_ = freeId();
    used_[pinchB_] = true;
    input_.touchDown(pinchA_, pinchCentre_ - Vec2{spread_ / 2, 0});
    input_.touchDown(pinchB_, pinchCentre_ + Vec2{spread_ / 2, 0});
    return;
  }
  spread_ = std::clamp(spread_ * std::pow(kPinchStep, steps), 20.0f, 4000.0f);
  input_.touchMove(pinchA_, pinchCentre_ - Vec2{spread_ / 2, 0});
  input_.touchMove(pinchB_, pinchCentre_ + Vec2{spread_ / 2, 0});
}

void DesktopInput::endPinch() {
  if (pinchA_ < 0) return;
  input_.touchUp(pinchA_, pinchCentre_ - Vec2{spread_ / 2, 0});
  input_.touchUp(pinchB_, pinchCentre_ + Vec2{spread_ / 2, 0});
  used_.erase(pinchA_);
  used_.erase(pinchB_);
  pinchA_ = pinchB_ = -1;
}

void DesktopInput::ctrlReleased() {
  endPinch();
}

void DesktopInput::fingerDown(int64_t sdlFinger, Vec2 pos) {
  // A repeated down for a known finger would otherwise take a second id and leave the first one
  // down for good.
  if (sdlFingers_.count(sdlFinger)) return;
  int id = freeId();
  used_[id] = true;
  sdlFingers_[sdlFinger] = id;
  input_.touchDown(id, pos);
}

void DesktopInput::fingerMove(int64_t sdlFinger, Vec2 pos) {
  auto it = sdlFingers_.find(sdlFinger);
  if (it != sdlFingers_.end()) input_.touchMove(it->second, pos);
}

void DesktopInput::fingerUp(int64_t sdlFinger, Vec2 pos) {
  auto it = sdlFingers_.find(sdlFinger);
  if (it == sdlFingers_.end()) return;
  input_.touchUp(it->second, pos);
  used_.erase(it->second);
  sdlFingers_.erase(it);
}

void DesktopInput::accelerometer(Vec3 a) {
  // Never cleared, so one reading switches the keys off for the life of this object.
  sensor_ = true;
  tilt_ = a;
  input_.setAcceleration(a);
}

void DesktopInput::update(double now, float dt) {
  // Checked before the sensor's early return, so pinches also end on a device with an
  // accelerometer.
  if (pinchA_ >= 0 && now - lastWheel_ > kPinchRest) endPinch();
  if (sensor_) return;
  Vec2 want{keyX_ * kKeyTilt, keyY_ * kKeyTilt};
  // At 3 per second a 0.1 s frame moves 0.3, so a key's full 0.6 takes two such frames; approach
  // stops exactly at the target.
  float step = kTiltPerSecond * dt;
  auto approach = [step](float v, float to) {
    return v < to ? std::min(v + step, to) : std::max(v - step, to);
  };
  tilt_.x = approach(tilt_.x, want.x);
  tilt_.y = approach(tilt_.y, want.y);
  // The reading stays one gravity long: what leaves the screen's plane goes into its depth.
  tilt_.z = -std::sqrt(std::max(0.0f, 1 - tilt_.x * tilt_.x - tilt_.y * tilt_.y));
  input_.setAcceleration(tilt_);
}

}  // namespace vx
