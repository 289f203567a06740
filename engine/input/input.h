// Input as the scripts see it within one frame: the pointer, the touch list and the
// accelerometer. Backends feed raw events between frames; beginFrame() turns them into this
// frame's state. Screen positions are pixels, origin at the top left, y down.
#pragma once

#include <vector>

#include "engine/math/vec.h"

namespace vx {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Raw events from the backend, applied at the next beginFrame() in the order they came.
  void mouseMove(Vec2 pos);
  void mouseDown(Vec2 pos);
  void mouseUp(Vec2 pos);
  void touchDown(int id, Vec2 pos);
  void touchMove(int id, Vec2 pos);
  void touchUp(int id, Vec2 pos);
  void touchCancel(int id);
  // Accelerometer in units of gravity: x to the right of the screen, y to its top, z out of it
  // (a phone lying flat, screen up, reads (0, 0, -1)). The same convention on every backend.
  // Each axis is held within +-kMaxAcceleration (no phone's sensor reads more); a reading that
  // is not a finite number is ignored and the last one stays.
  static constexpr float kMaxAcceleration = 8;
  void setAcceleration(Vec3 a);
  // Pointer and finger positions are held within a screen of this size (pixels); a coordinate
  // that is not a finite number reads as 0. Unset (0 x 0): not held.
  void setScreenSize(Vec2 size) { screen_ = size; }

  void beginFrame();

  // This frame's touches in a stable order (by finger id). Where the device reports no touches,
  // the held mouse counts as touch 0.
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch* touch(int index) const {
    return index >= 0 && index < touchCount() ? &touches_[static_cast<size_t>(index)] : nullptr;
  }
  // The pointer: on a touch screen the finger that went down while no finger was the pointer
  // (once it lifts, the pointer is up until a new finger goes down), else the mouse.
  Vec2 pointerPosition() const { return pointerPos_; }
  bool pointerHeld() const { return pointerHeld_; }
  bool pointerWentDown() const { return pointerDown_; }  // this frame, whether or not it hit
  bool pointerWentUp() const { return pointerUp_; }
  bool pointerKnown() const { return pointerKnown_; }
  // The pointer is a finger (a touch screen), not the mouse.
  bool pointerIsFinger() const { return pointerFinger_; }
  // The accelerometer reading. A read counts as the tilt being in use (see tiltInUse()).
  Vec3 acceleration() const {
    framesSinceTiltRead_ = 0;
    return accel_;
  }
  // The same reading for a look from outside the game (test hooks), not counted as a use.
  Vec3 accelerationUnread() const { return accel_; }
  // Something of the game read the accelerometer in this frame or one of the few before (a
  // physics step, where tilt is read, does not come every frame).
  bool tiltInUse() const { return framesSinceTiltRead_ <= kTiltUseFrames; }
  static constexpr int kTiltUseFrames = 6;

  // A new process: nothing held, no pending events; the accelerometer keeps its reading.
  void reset();

 private:
  struct Event {
    enum Kind { MouseMove, MouseDown, MouseUp, TouchDown, TouchMove, TouchUp, TouchCancel } kind;
    int id;
    Vec2 pos;
  };
  struct Finger {
    int id;
    Vec2 pos, prevPos;
    bool began, ended, canceled, moved;
  };
  void applyEvents();
  void collectTouches();
  void updatePointer();

  std::vector<Event> pending_;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  Vec2 screen_{};
  Vec2 mousePos_;
  bool mouseHeld_ = false;
  Vec2 mousePrev_;
  Vec2 pointerPos_;
  bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false, pointerKnown_ = false;
  bool pointerFinger_ = false;
  int pointerFingerId_ = -1;   // the finger that is the pointer, -1: none
  bool lastWasMouse_ = false;  // the latest event came from the mouse, not a finger
  bool mouseWentDown_ = false, mouseWentUp_ = false;
  Vec3 accel_{0, 0, -1};
  mutable int framesSinceTiltRead_ = kNeverRead;
  static constexpr int kNeverRead = 1 << 20;
};

}  // namespace vx
