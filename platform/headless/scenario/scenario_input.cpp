// Input commands: the pointer (the mouse of the headless phone), fingers, the accelerometer, and
// interface buttons and fields used as a player would. Each step runs at least one frame, so
// what it causes has happened when the next line runs.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "platform/headless/scenario/scenario_session.h"

namespace vx {

namespace {

// Durations are bounded where they are read; the count still stays within an int.
int stepsFor(double seconds, float dt) {
  // Rounds to the nearest frame: 0.5 s at a dt of 0.25 gives 2 steps. The lower bound of 1 matters
  // to drag and pinch, which divide by the count, so a duration of 0 still makes one move.
  // Clamping comes before the cast because an out-of-range double has no defined int value.
  return static_cast<int>(std::clamp(std::round(seconds / dt), 1.0, 1e8));
}

Vec2 lerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}

}  // namespace

// The target is turned into a point before any input is sent, so a target that cannot be found
// leaves the game untouched. Unlike press, this does not look at pointerHeld_, and it leaves it
// false: a release straight after a tap fails.
void ScenarioSession::cmdTap(const Words& w) {
  Vec2 p;
  if (!usage(w, 2, 2, "tap T") || !needProcess("tap") || !pointOf(w[1], p)) return;
  Input& in = host_.engine().input();
  in.mouseDown(p);
  // The press needs a frame of its own; with both events sent before one frame the game would
  // never run with the pointer down.
  frame();
  in.mouseUp(p);
  frame();
  pointer_ = p;
  pointerHeld_ = false;
}

void ScenarioSession::cmdPress(const Words& w) {
  Vec2 p;
  if (!usage(w, 2, 2, "press T") || !needProcess("press") || !pointOf(w[1], p)) return;
  // Checked after the target is resolved, so a bad target is reported first. A second press would
  // otherwise lose the place of the first, which release depends on.
  if (pointerHeld_) {
    fail("press: the pointer is already pressed (release it first)");
    return;
  }
  host_.engine().input().mouseDown(p);
  // Remembered because release takes no target: it lifts wherever the last press or move left the
  // pointer.
  pointer_ = p;
  pointerHeld_ = true;
  frame();
}

void ScenarioSession::cmdMove(const Words& w) {
  Vec2 p;
  if (!usage(w, 2, 2, "move T") || !needProcess("move") || !pointOf(w[1], p)) return;
  // Works with the pointer up or down. Press, one or more moves and release make up a drag whose
  // path the scenario chooses, with the target looked up anew at each move.
  host_.engine().input().mouseMove(p);
  pointer_ = p;
  frame();
}

void ScenarioSession::cmdRelease(const Words& w) {
  if (!usage(w, 1, 1, "release") || !needProcess("release")) return;
  if (!pointerHeld_) {
    fail("release: the pointer is not pressed");
    return;
  }
  host_.engine().input().mouseUp(pointer_);
  pointerHeld_ = false;
  frame();
}

void ScenarioSession::cmdHold(const Words& w) {
  Vec2 p;
  double seconds;
  if (!usage(w, 3, 3, "hold T DURATION") || !needProcess("hold") ||
      !duration(w[2], seconds, false) || !pointOf(w[1], p))
    return;
  Input& in = host_.engine().input();
  in.mouseDown(p);
  frame();
  // The frame after mouseDown has already used one dt of the hold. With a dt of 0.25, holding for
  // 1 s is that frame plus 3 more, 4 in all before the finger lifts. A duration of 0 gives runFor
  // a negative time, which runs no frames, so the hold lasts one.
  runFor(seconds - dt_);
  in.mouseUp(p);
  frame();
  pointer_ = p;
  pointerHeld_ = false;
}

void ScenarioSession::cmdDrag(const Words& w) {
  // Stays in force when the third argument is left out.
  double seconds = 0.3;
  Vec2 from, to;
  if (!usage(w, 3, 4, "drag T1 T2 [DURATION]") || !needProcess("drag")) return;
  if (w.size() == 4 && !duration(w[3], seconds, false)) return;
  // Both ends are where they are now: dragging an object onto another moves the first.
  if (!pointOf(w[1], from) || !pointOf(w[2], to)) return;
  Input& in = host_.engine().input();
  in.mouseDown(from);
  frame();
  int steps = stepsFor(seconds, dt_);
  for (int i = 1; i <= steps; ++i) {
    // Counting from 1 skips the start point, which the press has already shown for a frame. With 4
    // steps the pointer stands at 1/4, 1/2, 3/4 and then at the end itself, so the game sees it
    // there before mouseUp.
    in.mouseMove(lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    frame();
  }
  in.mouseUp(to);
  frame();
  pointer_ = to;
  pointerHeld_ = false;
}

void ScenarioSession::cmdTouch(const Words& w) {
  const char* form = "touch ID down T | touch ID move T | touch ID up | touch ID cancel";
  if (w.size() < 3) {
    fail(std::string("usage: ") + form);
    return;
  }
  long long id;
  if (!integer(w[1], id) || !needProcess("touch")) return;
  if (id < 0 || id > 9) {
    fail("touch: finger ids are 0 to 9");
    return;
  }
  const int finger = static_cast<int>(id);
  const std::string& phase = w[2].text;
  Input& in = host_.engine().input();
  // Looked up once for all phases. The iterator stays valid because fingers_ is not changed before
  // the branch that uses it, and `up` reads the last position from it.
  auto held = fingers_.find(finger);
  if (phase == "down" || phase == "move") {
    Vec2 p;
    if (!usage(w, 4, 4, form) || !pointOf(w[3], p)) return;
    if (phase == "down" && held != fingers_.end()) {
      fail("touch " + std::to_string(finger) + " down: that finger is already down");
      return;
    }
    if (phase == "move" && held == fingers_.end()) {
      fail("touch " + std::to_string(finger) + " move: that finger is not down");
      return;
    }
    if (phase == "down")
      in.touchDown(finger, p);
    else
      in.touchMove(finger, p);
    // Adds the finger on `down` and updates its place on `move`, so that `up`, which takes no
    // target, can lift it there.
    fingers_[finger] = p;
    frame();
    return;
  }
  if (phase == "up" || phase == "cancel") {
    if (!usage(w, 3, 3, form)) return;
    if (held == fingers_.end()) {
      fail("touch " + std::to_string(finger) + " " + phase + ": that finger is not down");
      return;
    }
    if (phase == "up")
      in.touchUp(finger, held->second);
    else
      in.touchCancel(finger);
    fingers_.erase(held);
    frame();
    return;
  }
  fail(std::string("usage: ") + form);
}

void ScenarioSession::cmdPinch(const Words& w) {
  double from, to, seconds = 0.5;
  Vec2 c;
  if (!usage(w, 4, 5, "pinch T FROM TO [DURATION]") || !needProcess("pinch")) return;
  if (!number(w[2], from) || !number(w[3], to)) return;
  if (w.size() == 5 && !duration(w[4], seconds, false)) return;
  // Pinch drives these two fingers itself and lifts them at the end without entering them in
  // fingers_, so it must not start while a touch command holds either.
  if (fingers_.count(0) || fingers_.count(1)) {
    fail("pinch uses fingers 0 and 1: lift them first");
    return;
  }
  if (!pointOf(w[1], c)) return;
  // Two fingers on a horizontal line through the centre, `apart` pixels from each other.
  auto at = [&](double apart, int side) {
    // The side is -1 or 1: 200 pixels apart around x 500 puts the fingers at 400 and 600, both at
    // the centre's y.
    return Vec2{c.x + static_cast<float>(side * apart / 2), c.y};
  };
  Input& in = host_.engine().input();
  in.touchDown(0, at(from, -1));
  in.touchDown(1, at(from, 1));
  frame();
  int steps = stepsFor(seconds, dt_);
  double apart = from;
  for (int i = 1; i <= steps; ++i) {
    // The product is a double before the division, so nothing is cut to a whole number: from 100
    // to 300 in 4 steps gives 150, 200, 250 and 300.
    apart = from + (to - from) * i / steps;
    in.touchMove(0, at(apart, -1));
    in.touchMove(1, at(apart, 1));
    frame();
  }
  in.touchUp(0, at(apart, -1));
  in.touchUp(1, at(apart, 1));
  frame();
}

void ScenarioSession::cmdTilt(const Words& w) {
  double ax, ay;
  if (!usage(w, 3, 3, "tilt AX AY") || !number(w[1], ax) || !number(w[2], ay)) return;
  if (std::fabs(ax) > Input::kMaxAcceleration || std::fabs(ay) > Input::kMaxAcceleration) {
    fail("no phone's accelerometer reads more than 8 g; tilt takes -8 to 8");
    return;
  }
  // Gravity, in units of g, on a phone turned that way: what is left of it points into the screen.
  double z = -std::sqrt(std::max(0.0, 1 - ax * ax - ay * ay));
  // tilt 0.6 0 gives a z of -0.8, and tilt 0 0 gives -1. Past 1 g, as in tilt 2 0, the max keeps
  // the root from a negative number and z is 0. The value is kept so that cmdStart can hand it to
  // each new process.
  tilt_ = Vec3{static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(z)};
  // Needs no running game and runs no frame: a running game gets the reading with its next one.
  if (host_.running()) host_.engine().input().setAcceleration(*tilt_);
}

void ScenarioSession::cmdClick(const Words& w) {
  GameObject* o;
  if (!usage(w, 2, 2, "click T") || !needProcess("click") || !objectOf(w[1], o)) return;
  // Goes straight to the component and sends no pointer event, so pointer_ and pointerHeld_ stay
  // as they were.
  Button* button = o->getComponent<Button>();
  if (!button) {
    fail("click: " + o->path() + " has no Button");
    return;
  }
  // A refused click (not live, not interactable) takes nothing and says so in the log.
  clickAsPlayer(*button);
  frame();
}

// Shared by type and clear. A missing object and a missing component are both reported here, so
// callers just return on false; `command` is only the start of the message.
bool ScenarioSession::fieldOf(const Word& target, const char* command, InputField*& out) {
  GameObject* o;
  if (!objectOf(target, o)) return false;
  out = o->getComponent<InputField>();
  if (!out) fail(std::string(command) + ": " + o->path() + " has no InputField");
  return out != nullptr;
}

void ScenarioSession::cmdType(const Words& w) {
  const char* form = "type T \"text\" [replace]";
  InputField* field;
  if (!usage(w, 3, 4, form) || !needProcess("type")) return;
  const bool replace = w.size() == 4;
  // Only the bare word counts: a quoted "replace" in fourth place is refused, not taken as more
  // text.
  if (replace && (w[3].quoted || w[3].text != "replace")) {
    fail(std::string("usage: ") + form);
    return;
  }
  if (!fieldOf(w[1], "type", field)) return;
  // Replacing is erasing what is there, then typing (a refused field takes neither).
  if (!replace || clearAsPlayer(*field)) typeAsPlayer(*field, w[2].text);
  frame();
}

void ScenarioSession::cmdClear(const Words& w) {
  InputField* field;
  if (!usage(w, 2, 2, "clear T") || !needProcess("clear") || !fieldOf(w[1], "clear", field)) return;
  clearAsPlayer(*field);
  frame();
}

}  // namespace vx
