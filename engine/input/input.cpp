#include "engine/input/input.h"

#include <algorithm>

namespace vx {

void Input::mouseMove(Vec2 pos) { pending_.push_back({Event::MouseMove, 0, pos}); }
void Input::mouseDown(Vec2 pos) { pending_.push_back({Event::MouseDown, 0, pos}); }
void Input::mouseUp(Vec2 pos) { pending_.push_back({Event::MouseUp, 0, pos}); }
void Input::touchDown(int id, Vec2 pos) { pending_.push_back({Event::TouchDown, id, pos}); }
void Input::touchMove(int id, Vec2 pos) { pending_.push_back({Event::TouchMove, id, pos}); }
void Input::touchUp(int id, Vec2 pos) { pending_.push_back({Event::TouchUp, id, pos}); }
void Input::touchCancel(int id) { pending_.push_back({Event::TouchCancel, id, {}}); }

void Input::reset() {
  pending_.clear();
  fingers_.clear();
  touches_.clear();
  mouseHeld_ = mouseWasHeld_ = false;
  pointerHeld_ = pointerDown_ = pointerUp_ = pointerKnown_ = pointerWasHeld_ = false;
  accel_ = {0, 0, -1};
}

void Input::beginFrame() {
  // Fingers lifted last frame are gone now.
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                [](const Finger& f) { return f.ended || f.canceled; }),
                 fingers_.end());
  for (Finger& f : fingers_) {
    f.prevPos = f.pos;
    f.began = f.moved = false;
  }
  bool mouseWentDown = false, mouseWentUp = false;
  mouseWasHeld_ = mouseHeld_;
  mousePrev_ = mousePos_;

  // A press and its release in the same frame: the release waits for the next frame, so every
  // press is seen as held for at least one frame.
  std::vector<Event> later;
  for (const Event& e : pending_) {
    auto finger = std::find_if(fingers_.begin(), fingers_.end(),
                               [&](const Finger& f) { return f.id == e.id; });
    switch (e.kind) {
      case Event::MouseMove: mousePos_ = e.pos; pointerKnown_ = true; break;
      case Event::MouseDown:
        if (mouseWentUp) { later.push_back(e); break; }
        mousePos_ = e.pos;
        pointerKnown_ = true;
        if (!mouseHeld_) {
          mouseHeld_ = true;
          mouseWentDown = true;
        }
        break;
      case Event::MouseUp:
        if (mouseWentDown) { later.push_back(e); break; }
        mousePos_ = e.pos;
        if (mouseHeld_) {
          mouseHeld_ = false;
          mouseWentUp = true;
        }
        break;
      case Event::TouchDown:
        if (finger != fingers_.end()) {
          if (finger->ended || finger->canceled) { later.push_back(e); break; }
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
        if (finger->began) { later.push_back(e); break; }
        finger->pos = e.pos;
        finger->ended = true;
        break;
      case Event::TouchCancel:
        if (finger == fingers_.end()) break;
        if (finger->began) { later.push_back(e); break; }
        finger->canceled = true;
        break;
    }
  }
  pending_ = std::move(later);

  touches_.clear();
  for (const Finger& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.pos;
    t.deltaPosition = f.began ? Vec2{} : f.pos - f.prevPos;
    t.phase = f.began      ? TouchPhase::Began
              : f.ended    ? TouchPhase::Ended
              : f.canceled ? TouchPhase::Canceled
              : (f.moved && !(f.pos == f.prevPos)) ? TouchPhase::Moved
                                                   : TouchPhase::Stationary;
    touches_.push_back(t);
  }
  std::sort(touches_.begin(), touches_.end(),
            [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });

  pointerWasHeld_ = pointerHeld_;
  if (!fingers_.empty()) {
    // The first finger down is the pointer.
    const Finger& f = fingers_.front();
    pointerKnown_ = true;
    pointerPos_ = f.pos;
    pointerDown_ = f.began;
    pointerUp_ = f.ended || f.canceled;
    pointerHeld_ = !pointerUp_;
    pointerFinger_ = true;
  } else {
    pointerFinger_ = false;
    if (mouseHeld_ || mouseWentUp) {
      Touch t;
      t.fingerId = 0;
      t.position = mousePos_;
      t.deltaPosition = mouseWentDown ? Vec2{} : mousePos_ - mousePrev_;
      t.phase = mouseWentDown  ? TouchPhase::Began
                : mouseWentUp  ? TouchPhase::Ended
                : (t.deltaPosition == Vec2{}) ? TouchPhase::Stationary
                                              : TouchPhase::Moved;
      touches_.push_back(t);
    }
    pointerPos_ = mousePos_;
    pointerDown_ = mouseWentDown;
    pointerUp_ = mouseWentUp;
    pointerHeld_ = mouseHeld_;
  }
}

}  // namespace vx
