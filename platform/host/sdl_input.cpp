/*
 * Turns SDL events into numbered touches, a hovering pointer and an acceleration for the game's
 * input. The event handler converts positions to drawable pixels and passes them to small methods
 * that can also be called directly. Mouse button, resting finger, pinch and touch screen share one
 * table of used ids, so an id must be marked when its finger goes down and released when it lifts.
 * The per-frame update ends a pinch left alone, which no event would do.
 */
#include "platform/host/sdl_input.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

namespace vx {

int SdlInput::freeId(int from) const {
  // Takes the lowest unused id at or above the start: with 0 and 2 in use, a search from 0 gives
  // 1.
  int id = from;
  while (used_.count(id)) ++id;
  return id;
}

void SdlInput::setScreen(Vec2 pixels, Vec2 pixelsPerPoint) {
  screen_ = pixels;
  perPoint_ = pixelsPerPoint;
}

bool SdlInput::handle(const SDL_Event& e, double now) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      // Mouse copies of touches (where SDL makes them) would count every touch twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      mouseMove(points(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return false;
      Vec2 p = points(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button == SDL_BUTTON_LEFT)
        leftButton(down, p);
      else if (e.button.button == SDL_BUTTON_RIGHT)
        rightButton(down, p);
      else
        return false;
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
#if SDL_VERSION_ATLEAST(2, 26, 0)
      Vec2 at = points(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY));
#else
      Vec2 at = mouseAt_;
#endif
      // The precise value keeps fractions of a step; when it is zero the whole-step count is used.
      float steps = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
      // A flipped direction means the sign was reversed for natural scrolling, so it is turned
      // back.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      wheel(steps, (SDL_GetModState() & KMOD_CTRL) != 0, at, now);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL_FingerID is 64 bits wide; the map keeps all of them.
      int64_t id = e.tfinger.fingerId;
      Vec2 p{e.tfinger.x * screen_.x, e.tfinger.y * screen_.y};
      if (e.type == SDL_FINGERDOWN)
        fingerDown(id, p);
      else if (e.type == SDL_FINGERMOTION)
        fingerMove(id, p);
      else
        fingerUp(id, p);
      return true;
    }
    case SDL_SENSORUPDATE:
      // SDL reports m/s^2 with +z out of a screen lying face up; the engine reads units of
      // gravity, (0, 0, -1) for that phone.
      accelerometer({-e.sensor.data[0] / SDL_STANDARD_GRAVITY,
                     -e.sensor.data[1] / SDL_STANDARD_GRAVITY,
                     -e.sensor.data[2] / SDL_STANDARD_GRAVITY});
      return true;
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_LCTRL || e.key.keysym.sym == SDLK_RCTRL) ctrlReleased();
      return false;
    default:
      return false;
  }
}

void SdlInput::mouseMove(Vec2 pos) {
  mouseAt_ = pos;
  // While the button is held the motion drags finger 0; otherwise it only moves the hovering
  // pointer.
  if (leftHeld_)
    input_.touchMove(0, pos);
  else
    input_.mouseMove(pos);
}

void SdlInput::leftButton(bool down, Vec2 pos) {
  mouseAt_ = pos;
  // Repeated presses are ignored, and so is the release of a press that was refused below, because
  // the held flag stayed false.
  if (down == leftHeld_) return;
  if (down && used_.count(0)) return;  // finger 0 is a touch screen's or a pinch's right now
  leftHeld_ = down;
  if (down) {
    used_[0] = true;
    input_.touchDown(0, pos);
  } else {
    used_.erase(0);
    input_.touchUp(0, pos);
    // After the finger lifts, the hovering pointer takes over at the release position.
    input_.mouseMove(pos);
  }
}

void SdlInput::rightButton(bool down, Vec2 pos) {
  mouseAt_ = pos;
  if (!down) return;  // the press alone puts the finger down or lifts it
  if (resting_ >= 0) {
    // Lifts where the finger was put down, not where the mouse is now, so the resting finger never
    // appears to move.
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

void SdlInput::wheel(float steps, bool ctrl, Vec2 pos, double now) {
  if (!ctrl || steps == 0) return;
  lastWheel_ = now;
  // The first step only places the two fingers 240 pixels apart, whatever its size; later steps
  // change the spread.
  if (pinchA_ < 0) {
    pinchCentre_ = pos;
    spread_ = kPinchStart;
    pinchA_ = freeId();
    used_[pinchA_] = true;
    // The first id is marked before this search, otherwise both fingers would get the same one.
    // With the left button held they become 1 and 2.
    pinchB_ = freeId();
    used_[pinchB_] = true;
    input_.touchDown(pinchA_, pinchCentre_ - Vec2{spread_ / 2, 0});
    input_.touchDown(pinchB_, pinchCentre_ + Vec2{spread_ / 2, 0});
    return;
  }
  // Steps multiply, so equal steps up and down cancel out: one up from 240 gives 268.8, one down
  // returns to 240. The limits keep the fingers from meeting or running far away.
  spread_ = std::clamp(spread_ * std::pow(kPinchStep, steps), 20.0f, 4000.0f);
  input_.touchMove(pinchA_, pinchCentre_ - Vec2{spread_ / 2, 0});
  input_.touchMove(pinchB_, pinchCentre_ + Vec2{spread_ / 2, 0});
}

void SdlInput::endPinch() {
  if (pinchA_ < 0) return;
  input_.touchUp(pinchA_, pinchCentre_ - Vec2{spread_ / 2, 0});
  input_.touchUp(pinchB_, pinchCentre_ + Vec2{spread_ / 2, 0});
  used_.erase(pinchA_);
  used_.erase(pinchB_);
  pinchA_ = pinchB_ = -1;
}

void SdlInput::ctrlReleased() {
  endPinch();
}

void SdlInput::fingerDown(int64_t sdlFinger, Vec2 pos) {
  // A second press of a finger already down keeps its id and sends nothing.
  if (sdlFingers_.count(sdlFinger)) return;
  int id = freeId();
  used_[id] = true;
  sdlFingers_[sdlFinger] = id;
  input_.touchDown(id, pos);
}

void SdlInput::fingerMove(int64_t sdlFinger, Vec2 pos) {
  auto it = sdlFingers_.find(sdlFinger);
  if (it != sdlFingers_.end()) input_.touchMove(it->second, pos);
}

void SdlInput::fingerUp(int64_t sdlFinger, Vec2 pos) {
  auto it = sdlFingers_.find(sdlFinger);
  // A finger whose press was not seen has no id to lift.
  if (it == sdlFingers_.end()) return;
  input_.touchUp(it->second, pos);
  used_.erase(it->second);
  sdlFingers_.erase(it);
}

void SdlInput::accelerometer(Vec3 a) {
  sensor_ = true;
  tilt_ = a;
  input_.setAcceleration(a);
}

void SdlInput::update(double now) {
  if (pinchA_ >= 0 && now - lastWheel_ > kPinchRest) endPinch();
}

void SdlInput::tiltKeys(int x, int y, float dt) {
  if (sensor_) return;
  Vec2 want{static_cast<float>(x) * kKeyTilt, static_cast<float>(y) * kKeyTilt};
  float step = kTiltPerSecond * dt;
  // Moves by at most one step and stops exactly at the target. With a 0.1 second frame the step is
  // 0.3, so 0 goes to 0.3 and then 0.6.
  auto approach = [step](float v, float to) {
    return v < to ? std::min(v + step, to) : std::max(v - step, to);
  };
  tilt_.x = approach(tilt_.x, want.x);
  tilt_.y = approach(tilt_.y, want.y);
  // The reading stays one gravity long: what leaves the screen's plane goes into its depth.
  tilt_.z = -std::sqrt(std::max(0.0f, 1 - tilt_.x * tilt_.x - tilt_.y * tilt_.y));
  // At a full lean of 0.6 on one axis the depth is -0.8, since 0.36 and 0.64 add up to 1.
  input_.setAcceleration(tilt_);
}

}  // namespace vx
