/*
 * Scrolls by changing the content's anchoredPosition: while a press that began inside this object
 * is held, update() follows the pointer, otherwise it lets the content settle. Both steps measure
 * the layout afresh with bounds() and find the way back inside with offsetFor(). The velocity
 * gathered while following stays in run_, which is what lets a released drag coast or spring back.
 * Pointer pixels are divided by the canvas scale and then by the scale of the content's parent
 * before they move anything.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/exact.h"
#include "engine/ui/rect_transform.h"

namespace vx {

VX_REGISTER_COMPONENT(ScrollRect);

namespace {

float& at(Vec2& v, int axis) {
  return axis ? v.y : v.x;
}
float at(const Vec2& v, int axis) {
  return axis ? v.y : v.x;
}

bool within(const GameObject& o, const GameObject& root) {
  for (const GameObject* g = &o; g; g = g->parent())
    if (g == &root) return true;
  return false;
}

// How far a pull of `over` past the end shows: less and less the further it goes, never more
// than one view.
float rubber(float over, float viewSize) {
  // Without a view size there is nothing to scale the pull by, and the next line would divide by
  // zero.
  if (viewSize <= 0) return over;
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

// A critically damped spring towards target (the usual game smoothing step).
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // The two tests agree when the step has passed the target from either side; it then stops
  // exactly there instead of swinging back.
  if ((target - current > 0) == (out > target)) {
    out = target;
    speed = 0;
  }
  return out;
}

}  // namespace

// Measured at the content's current position, so after a move it is out of date; offsetFor() takes
// the planned shift for that reason.
struct ScrollRect::Bounds {
  Rect view;            // canvas units
  Rect content;         // canvas units, at least the view's size
  Vec2 unit;            // canvas units per unit of the content's anchoredPosition
  float pixelsPerUnit;  // screen pixels per canvas unit
};

void ScrollRect::check(ComponentCheck& c) const {
  GameObject* o = content.get();
  if (!o)
    c.error("content", "needs the object that scrolls");
  else if (!o->getComponent<RectTransform>())
    c.error("content", "has no RectTransform");
  if (!vertical && !horizontal) c.warning("vertical", "scrolls in no direction");
  // Written as a negation so that NaN, which fails both comparisons, is reported too.
  if (!(decelerationRate >= 0 && decelerationRate <= 1))
    c.error("decelerationRate", "must be between 0 and 1");
}

bool ScrollRect::bounds(Bounds& b) const {
  GameObject* c = content.get();
  // With no viewport set, the object's own rectangle serves as the view.
  GameObject* vp = viewport.get() ? viewport.get() : object();
  if (!c || !vp || !c->parent() || !c->getComponent<RectTransform>()) return false;
  UiPlacement view, moved, parent;
  if (!placeUi(*vp, view) || !placeUi(*c, moved) || !placeUi(*c->parent(), parent)) return false;
  // Later steps divide by this scale, so a parent squashed to almost nothing counts as having no
  // bounds.
  if (std::fabs(parent.scale.x) < 1e-6f || std::fabs(parent.scale.y) < 1e-6f) return false;
  const Vec2 pivot = c->getComponent<RectTransform>()->pivot;
  b.view = view.rect;
  b.unit = parent.scale;
  b.pixelsPerUnit = view.canvas->scaleFactor();
  Vec2 center = moved.rect.center(), size = moved.rect.size();
  for (int a = 0; a < 2; ++a) {
    float excess = at(b.view.size(), a) - at(size, a);
    if (excess > 0) {
      // Content smaller than the view is grown to the view's size around its pivot. With a view of
      // 1000, content of 400 and the pivot at the top, the centre moves down by 300, so the top
      // edge stays where it was.
      at(center, a) -= excess * (at(pivot, a) - 0.5f);
      at(size, a) = at(b.view.size(), a);
    }
  }
  b.content = {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
  return true;
}

// The move (content units) that brings the content, shifted by `delta`, back inside the bounds.
Vec2 ScrollRect::offsetFor(const Bounds& b, Vec2 delta) const {
  Vec2 off;
  for (int a = 0; a < 2; ++a) {
    if (!scrolls(a)) continue;
    float d = at(delta, a) * at(b.unit, a);
    // If the view is 0 to 1000 and the content 50 to 1550, `lo` is -50, the move that closes the
    // gap at the low end. `hi` is positive when the gap is at the high end. The small margin below
    // keeps rounding noise from counting as a gap.
    float lo = at(b.view.min(), a) - (at(b.content.min(), a) + d);
    float hi = at(b.view.max(), a) - (at(b.content.max(), a) + d);
    // The content is at least the view's size here, so at most one of its ends is inside.
    float o = 0;
    if (lo < -0.001f)
      o = lo;
    else if (hi > 0.001f)
      o = hi;
    at(off, a) = o / at(b.unit, a);
  }
  return off;
}

void ScrollRect::follow(RectTransform& ct, Vec2 pointer, float dt) {
  Bounds b;
  if (!bounds(b)) return;
  State& s = run_.value;
  auto canvasMove = [&](Vec2 from) {
    // Screen y points down and canvas y up, hence the minus sign.
    return Vec2{(pointer.x - from.x) / b.pixelsPerUnit, -(pointer.y - from.y) / b.pixelsPerUnit};
  };
  if (!s.dragging) {
    Vec2 moved = canvasMove(s.pressAt);
    // Only directions that scroll count, so a sideways swipe over a vertical list never starts a
    // drag.
    float along = 0;
    for (int a = 0; a < 2; ++a)
      if (scrolls(a)) along = std::max(along, std::fabs(at(moved, a)));
    if (along < dragThreshold) return;
    // The scroll starts here, so the content does not jump by the threshold.
    s.dragging = true;
    s.dragFrom = pointer;
    s.contentFrom = ct.anchoredPosition;
  }
  Vec2 moved = canvasMove(s.dragFrom);
  Vec2 prev = ct.anchoredPosition, pos = prev;
  for (int a = 0; a < 2; ++a)
    if (scrolls(a)) at(pos, a) = at(s.contentFrom, a) + at(moved, a) / at(b.unit, a);
  // The bounds were measured at `prev`, so the step from there is passed in.
  Vec2 off = offsetFor(b, pos - prev);
  for (int a = 0; a < 2; ++a) {
    float o = at(off, a);
    if (o == 0) continue;
    float viewSize = at(b.view.size(), a) / std::fabs(at(b.unit, a));
    // Takes the whole overshoot back and returns the damped part: 50 units past the end of a
    // 1000-unit view show as about 27.
    at(pos, a) += o - rubber(o, viewSize);
  }
  ct.anchoredPosition = pos;
  if (dt > 0) {
    // Blends in the newest speed, about a sixth of it at 60 frames a second, so one jerky frame
    // doesn't set the fling. The cap keeps frames longer than a tenth of a second from
    // overshooting.
    float t = std::min(1.0f, dt * 10);
    Vec2 now = (pos - prev) * (1 / dt);
    s.velocity = s.velocity + (now - s.velocity) * t;
  }
}

void ScrollRect::settle(RectTransform& ct, float dt) {
  Bounds b;
  if (dt <= 0 || !bounds(b)) return;
  State& s = run_.value;
  Vec2 off = offsetFor(b, {});
  Vec2 pos = ct.anchoredPosition;
  for (int a = 0; a < 2; ++a) {
    float& v = at(s.velocity, a);
    if (!scrolls(a)) {
      v = 0;
    } else if (at(off, a) != 0) {
      // This case comes before the inertia test, so content past an end springs back even with
      // inertia off. The spring starts from the speed the drag left behind.
      at(pos, a) = smoothDamp(at(pos, a), at(pos, a) + at(off, a), v, elasticity, dt);
      if (std::fabs(v) < 1) v = 0;
    } else if (inertia) {
      // The rate is the share of speed left after one second, whatever the frame rate: at 0.25,
      // half a second leaves half.
      v *= std::pow(decelerationRate, dt);
      if (std::fabs(v) < 1) v = 0;
      at(pos, a) += v * dt;
    } else {
      v = 0;
    }
  }
  ct.anchoredPosition = pos;
}

void ScrollRect::update() {
  GameObject* c = content.get();
  RectTransform* ct = c ? c->getComponent<RectTransform>() : nullptr;
  if (!ct) return;
  const Input& in = engine().input();
  GameObject* pressed = engine().pointer().pressedObject();
  float dt = engine().time().unscaledDeltaTime;
  State& s = run_.value;
  // The pressed object may be any descendant, so a drag that begins on a button inside the list
  // scrolls it too.
  if (in.pointerHeld() && pressed && within(*pressed, gameObject())) {
    if (!s.tracking) {
      s.tracking = true;
      s.dragging = false;
      s.pressAt = in.pointerPosition();
      // Clearing the speed makes a new press stop a list that is still coasting.
      s.velocity = {};
    }
    follow(*ct, in.pointerPosition(), dt);
  } else {
    s.tracking = false;
    s.dragging = false;
    settle(*ct, dt);
  }
}

// Without this, a list switched back on would carry on with the old drag or fling.
void ScrollRect::onDisable() {
  run_->tracking = false;
  run_->dragging = false;
  run_->velocity = {};
}

float ScrollRect::normalizedPosition() const {
  Bounds b;
  if (!bounds(b)) return 0;
  int a = vertical ? 1 : 0;
  float hidden = at(b.content.size(), a) - at(b.view.size(), a);
  if (hidden <= 0.001f) return 0;
  // With a view of 0 to 1000 and content from -500 to 1000, 500 units are hidden and the result is
  // 1, the top end; 0 is the bottom. While pulled past an end it can leave that range.
  return (at(b.view.min(), a) - at(b.content.min(), a)) / hidden;
}

void ScrollRect::scrollTo(float normalized) {
  Bounds b;
  GameObject* c = content.get();
  if (!c || !bounds(b)) return;
  int a = vertical ? 1 : 0;
  float hidden = at(b.content.size(), a) - at(b.view.size(), a);
  if (hidden <= 0.001f) return;
  float v = std::clamp(normalized, 0.0f, 1.0f);
  // The content's low edge has to sit `v * hidden` below the view's; the division that follows
  // turns the move into content units.
  float move = at(b.view.min(), a) - v * hidden - at(b.content.min(), a);
  at(c->getComponent<RectTransform>()->anchoredPosition, a) += move / at(b.unit, a);
  // Leftover speed would carry the content away from the requested position.
  run_->velocity = {};
}

// Tells whether a scroll at or above `o` has turned the press into a drag. A press that stays
// under the threshold gives false. The update that sees the release clears the flag, so ask before
// it runs.
bool ScrollRect::tookPress(const GameObject& o) {
  for (const GameObject* g = &o; g; g = g->parent())
    for (auto& c : g->components())
      if (isExactly<ScrollRect>(*c) && c->enabled() && !c->removed() &&
          static_cast<const ScrollRect&>(*c).run_->dragging)
        return true;
  return false;
}

}  // namespace vx
