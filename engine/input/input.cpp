#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

namespace vx {

void Input::setAcceleration(Vec3 a) {
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) return;
  auto hold = [](float v) { return std::clamp(v, -kMaxAcceleration, kMaxAcceleration); };
  accel_ = {hold(a.x), hold(a.y), hold(a.z)};
}

void Input::mouseMove(Vec2 pos) {
  pending_.push_back({Event::MouseMove, 0, pos});
}
void Input::mouseDown(Vec2 pos) {
  pending_.push_back({Event::MouseDown, 0, pos});
}
void Input::mouseUp(Vec2 pos) {
  pending_.push_back({Event::MouseUp, 0, pos});
}
void Input::touchDown(int id, Vec2 pos) {
  pending_.push_back({Event::TouchDown, id, pos});
}
void Input::touchMove(int id, Vec2 pos) {
  pending_.push_back({Event::TouchMove, id, pos});
}
void Input::touchUp(int id, Vec2 pos) {
  pending_.push_back({Event::TouchUp, id, pos});
}
void Input::touchCancel(int id) {
  pending_.push_back({Event::TouchCancel, id, {}});
}

void Input::reset() {
  pending_.clear();
  fingers_.clear();
  touches_.clear();
  mouseHeld_ = mouseWentDown_ = mouseWentUp_ = false;
  pointerHeld_ = pointerDown_ = pointerUp_ = pointerKnown_ = pointerFinger_ = false;
  pointerFingerId_ = -1;
  framesSinceTiltRead_ = kNeverRead;
  lastWasMouse_ = false;
  // The accelerometer reads the phone, not the process: a phone held tilted stays tilted.
}

void Input::beginFrame() {
  if (framesSinceTiltRead_ < kNeverRead) ++framesSinceTiltRead_;
  // Fingers lifted last frame are gone now.
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                [](const Finger& f) { return f.ended || f.canceled; }),
                 fingers_.end());
  for (Finger& f : fingers_) {
    f.prevPos = f.pos;
    f.began = f.moved = false;
  }
  mousePrev_ = mousePos_;
  applyEvents();
  collectTouches();
  updatePointer();
}

void Input::applyEvents() {
  // What no screen reports: a coordinate that is not a number reads as 0 (the event is kept,
  // so a release is never lost), and every position stays on the screen.
  for (Event& e : pending_) {
    if (!std::isfinite(e.pos.x)) e.pos.x = 0;
    if (!std::isfinite(e.pos.y)) e.pos.y = 0;
    if (screen_.x > 0 && screen_.y > 0)
      e.pos = {std::clamp(e.pos.x, 0.0f, screen_.x), std::clamp(e.pos.y, 0.0f, screen_.y)};
  }
  mouseWentDown_ = mouseWentUp_ = false;
  // A press and its release in the same frame: the release waits for the next frame, so every
  // press is seen as held for at least one frame. Once one event of the mouse or of a finger
  // waits, every later event of that mouse or finger waits behind it, so a double tap within one
  // frame is two presses over four frames, not one.
  constexpr int kMouse = -1;
  std::vector<int> waiting;  // the mouse (kMouse) and finger ids with an event put off
  std::vector<Event> later;
  auto putOff = [&](const Event& e, int channel) {
    later.push_back(e);
    if (std::find(waiting.begin(), waiting.end(), channel) == waiting.end())
      waiting.push_back(channel);
  };
  for (const Event& e : pending_) {
    bool mouse =
        e.kind == Event::MouseMove || e.kind == Event::MouseDown || e.kind == Event::MouseUp;
    int channel = mouse ? kMouse : e.id;
    if (std::find(waiting.begin(), waiting.end(), channel) != waiting.end()) {
      later.push_back(e);
      continue;
    }
    lastWasMouse_ = mouse;
    auto finger = std::find_if(fingers_.begin(), fingers_.end(),
                               [&](const Finger& f) { return f.id == e.id; });
    switch (e.kind) {
      case Event::MouseMove:
        mousePos_ = e.pos;
        pointerKnown_ = true;
        break;
      case Event::MouseDown:
        if (mouseWentUp_) {
          putOff(e, channel);
          break;
        }
        mousePos_ = e.pos;
        pointerKnown_ = true;
        if (!mouseHeld_) {
          mouseHeld_ = true;
          mouseWentDown_ = true;
        }
        break;
      case Event::MouseUp:
        if (mouseWentDown_) {
          putOff(e, channel);
          break;
        }
        mousePos_ = e.pos;
        if (mouseHeld_) {
          mouseHeld_ = false;
          mouseWentUp_ = true;
        }
        break;
      case Event::TouchDown:
        if (finger != fingers_.end()) {
          if (finger->ended || finger->canceled) {
            putOff(e, channel);
            break;
          }
          finger->pos = e.pos;
          finger->moved = true;
        } else {
          fingers_.push_back({e.id, e.pos, e.pos, true, false, false, false});
        }
        break;
      case Event::TouchMove:
        if (finger != fingers_.end() && !finger->ended && !finger->canceled) {
          finger->pos = e.pos;
          finger->moved = true;
        }
        break;
      case Event::TouchUp:
        if (finger == fingers_.end() || finger->ended || finger->canceled) break;
        if (finger->began) {
          putOff(e, channel);
          break;
        }
        finger->pos = e.pos;
        finger->ended = true;
        break;
      case Event::TouchCancel:
        if (finger == fingers_.end() || finger->ended || finger->canceled) break;
        if (finger->began) {
          putOff(e, channel);
          break;
        }
        finger->canceled = true;
        break;
    }
  }
  pending_ = std::move(later);
}

void Input::collectTouches() {
  touches_.clear();
  for (const Finger& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.pos;
    t.deltaPosition = f.began ? Vec2{} : f.pos - f.prevPos;
    t.phase = f.began                              ? TouchPhase::Began
              : f.ended                            ? TouchPhase::Ended
              : f.canceled                         ? TouchPhase::Canceled
              : (f.moved && !(f.pos == f.prevPos)) ? TouchPhase::Moved
                                                   : TouchPhase::Stationary;
    touches_.push_back(t);
  }
  std::sort(touches_.begin(), touches_.end(),
            [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
  if (fingers_.empty() && (mouseHeld_ || mouseWentUp_)) {
    // Scripts that count touches see the held mouse as touch 0.
    Touch t;
    t.fingerId = 0;
    t.position = mousePos_;
    t.deltaPosition = mouseWentDown_ ? Vec2{} : mousePos_ - mousePrev_;
    t.phase = mouseWentDown_                ? TouchPhase::Began
              : mouseWentUp_                ? TouchPhase::Ended
              : (t.deltaPosition == Vec2{}) ? TouchPhase::Stationary
                                            : TouchPhase::Moved;
    touches_.push_back(t);
  }
}

void Input::updatePointer() {
  auto byId = [&](int id) {
    auto it =
        std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; });
    return it == fingers_.end() ? nullptr : &*it;
  };
  if (pointerFingerId_ >= 0 && !byId(pointerFingerId_)) pointerFingerId_ = -1;
  if (pointerFingerId_ < 0) {
    // A finger that goes down while no finger is the pointer becomes it; fingers already down
    // when the pointer finger lifted never do.
    for (const Finger& f : fingers_)
      if (f.began) {
        pointerFingerId_ = f.id;
        break;
      }
  }
  if (!fingers_.empty() || (pointerFinger_ && !lastWasMouse_)) {
    pointerFinger_ = true;
    pointerKnown_ = true;
    if (const Finger* f = pointerFingerId_ >= 0 ? byId(pointerFingerId_) : nullptr) {
      pointerPos_ = f->pos;
      pointerDown_ = f->began;
      pointerUp_ = f->ended || f->canceled;
      pointerHeld_ = !pointerUp_;
    } else {
      // The pointer finger is up: the pointer stays where it lifted, over nothing.
      pointerDown_ = pointerUp_ = pointerHeld_ = false;
    }
    return;
  }
  pointerFinger_ = false;
  pointerPos_ = mousePos_;
  pointerDown_ = mouseWentDown_;
  pointerUp_ = mouseWentUp_;
  pointerHeld_ = mouseHeld_;
}

}  // namespace vx
