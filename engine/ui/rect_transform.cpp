/*
 * Finds where an interface object lies by recursing up its parents to the nearest canvas and
 * composing, on the way back down, each level's scale and offset onto its parent's map. placeUi
 * then maps the object's own rectangle to canvas units, and the RectTransform queries read that
 * result. They keep no state, and give an empty rectangle or null when the walk meets no canvas.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/exact.h"

namespace vx {

VX_REGISTER_COMPONENT(RectTransform);

namespace {

// A negative scale swaps the corners, so they are sorted to keep width and height from going
// negative.
Rect normalized(Vec2 a, Vec2 b) {
  float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

// One pass over the components of an object for the two that shape the layout.
void layoutParts(const GameObject& o, Canvas*& canvas, const RectTransform*& rt) {
  canvas = nullptr;
  rt = nullptr;
  for (auto& c : o.components()) {
    // A removed component can still be in the list and must not shape the layout; after that the
    // first of each kind wins.
    if (c->removed()) continue;
    if (!canvas && isExactly<Canvas>(*c))
      canvas = static_cast<Canvas*>(c.get());
    else if (!rt && isExactly<RectTransform>(*c))
      rt = static_cast<const RectTransform*>(c.get());
  }
}

// The rectangle of `o` in its parent's units, and the map of its own units (those of its
// children) to canvas units.
bool placeOwn(const GameObject& o, UiPlacement& own, Rect& local) {
  Canvas* canvas;
  const RectTransform* rt;
  layoutParts(o, canvas, rt);
  // The walk stops at a canvas even if it has parents, so scales above it don't count. A reference
  // size below 1 is raised to 1.
  if (canvas) {
    own = {};
    own.canvas = canvas;
    local = {0, 0, std::max(canvas->referenceSize.x, 1.0f),
             std::max(canvas->referenceSize.y, 1.0f)};
    return true;
  }
  const GameObject* parent = o.parent();
  if (!parent) return false;
  UiPlacement parentOwn;
  Rect parentLocal;
  if (!placeOwn(*parent, parentOwn, parentLocal)) return false;
  local = rt ? rt->rectWithin(parentLocal) : parentLocal;
  Vec2 pv = rt ? rt->pivot : Vec2{0.5f, 0.5f};
  Vec2 at{local.x + local.w * pv.x, local.y + local.h * pv.y};
  // The object's scale about its pivot point, then whatever its parents do.
  Vec2 s = o.localScale().xy();
  own.canvas = parentOwn.canvas;
  own.scale = {parentOwn.scale.x * s.x, parentOwn.scale.y * s.y};
  // Scaling about `at` sends p to p * s + at * (1 - s). With a pivot at 540 and scale 0.5 the
  // offset is 270, so 540 maps to itself.
  own.offset = parentOwn.toCanvas({at.x * (1 - s.x), at.y * (1 - s.y)});
  return true;
}

}  // namespace

bool placeUi(const GameObject& o, UiPlacement& out) {
  Rect local;
  if (!placeOwn(o, out, local)) return false;
  out.rect = normalized(out.toCanvas(local.min()), out.toCanvas(local.max()));
  return true;
}

Rect RectTransform::rectWithin(const Rect& p) const {
  Vec2 a0{p.x + p.w * anchorMin.x, p.y + p.h * anchorMin.y};
  Vec2 a1{p.x + p.w * anchorMax.x, p.y + p.h * anchorMax.y};
  Vec2 size{a1.x - a0.x + sizeDelta.x, a1.y - a0.y + sizeDelta.y};
  // With a parent edge at 840, both anchors and the pivot at 1, a position of -10 and size 100,
  // the pivot point is 830 and the left edge 730.
  Vec2 at{a0.x + (a1.x - a0.x) * pivot.x + anchoredPosition.x,
          a0.y + (a1.y - a0.y) * pivot.y + anchoredPosition.y};
  return {at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y};
}

Rect RectTransform::rectInCanvas() const {
  UiPlacement p;
  return object() && placeUi(*object(), p) ? p.rect : Rect{};
}

Rect RectTransform::screenRect() const {
  UiPlacement p;
  if (!object() || !placeUi(*object(), p)) return {};
  return p.canvas->canvasToScreen(p.rect);
}

Canvas* RectTransform::canvas() const {
  UiPlacement p;
  return object() && placeUi(*object(), p) ? p.canvas : nullptr;
}

void RectTransform::stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // The pivot is in the middle, so unequal margins shift it by half their difference: left 30 and
  // right 10 move it by 10 and narrow the box by 40, leaving 30 on the left.
  anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
  sizeDelta = {-(left + right), -(bottom + top)};
}

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size) {
  // The pivot is left as it was, so `position` places whatever point the pivot already names.
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

}  // namespace vx
