/*
 * Works out where the design rectangle of a canvas lies on the screen and converts positions
 * between the two. The conversions share one scale and one centred rectangle, so points and
 * rectangles agree. Each of them also flips y.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/ui/exact.h"

namespace vx {

VX_REGISTER_COMPONENT(Canvas);

void Canvas::check(ComponentCheck& c) const {
  // Written as a negated test so that NaN fails as well.
  if (!(referenceSize.x > 0 && referenceSize.y > 0))
    c.error("referenceSize", "must be positive in both directions");
}

Vec2 Canvas::screen() const {
  // A canvas outside a running scene (a template) lays out on the default phone screen.
  return object() && object()->engine() ? engine().screenSize() : Vec2{1080, 2340};
}

Vec2 Canvas::reference() const {
  // Keeps later divisions by these sizes finite when one is zero or negative.
  return {std::max(referenceSize.x, 1.0f), std::max(referenceSize.y, 1.0f)};
}

float Canvas::scaleFactor() const {
  Vec2 s = screen(), r = reference();
  return std::min(s.x / r.x, s.y / r.y);
}

Rect Canvas::screenRect() const {
  Vec2 s = screen(), r = reference();
  float k = std::min(s.x / r.x, s.y / r.y);
  // On a 2160 x 2340 screen with the default design k is min(2, 1) = 1, which leaves a band of
  // (2160 - 1080) / 2 = 540 pixels on each side.
  return {(s.x - r.x * k) * 0.5f, (s.y - r.y * k) * 0.5f, r.x * k, r.y * k};
}

Vec2 Canvas::canvasToScreen(Vec2 p) const {
  Rect sr = screenRect();
  float k = scaleFactor();
  return {sr.x + p.x * k, sr.y + sr.h - p.y * k};
}

Vec2 Canvas::screenToCanvas(Vec2 px) const {
  Rect sr = screenRect();
  float k = scaleFactor();
  return {(px.x - sr.x) / k, (sr.y + sr.h - px.y) / k};
}

Rect Canvas::canvasToScreen(const Rect& r) const {
  Rect sr = screenRect();
  float k = scaleFactor();
  // The top edge, y + h, becomes the screen y.
  return {sr.x + r.x * k, sr.y + sr.h - (r.y + r.h) * k, r.w * k, r.h * k};
}

void Canvas::collect(const Engine& e, std::vector<Canvas*>& out) {
  out.clear();
  for (Component* c : e.runningComponents())
    if (c && isExactly<Canvas>(*c) && c->isActiveAndEnabled())
      out.push_back(static_cast<Canvas*>(c));
  // Stable, so canvases of equal order keep the engine's order.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
}

}  // namespace vx
