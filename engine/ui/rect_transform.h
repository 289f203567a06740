// The rectangle of an interface object, relative to its parent's rectangle.
//
// Layout, per object, in its parent's rectangle P (canvas units, y up; (0,0) of the anchors is
// P's bottom left, (1,1) its top right):
//   anchor box   = from P.min + anchorMin * P.size to P.min + anchorMax * P.size
//   size         = anchor box size + sizeDelta
//   pivot point  = lerp(anchor box min, anchor box max, pivot) + anchoredPosition
//   rectangle    = the size placed so that its point `pivot` (0..1 within it) is the pivot point
// Then the object's localScale (x, y) scales its rectangle and everything inside it about the
// pivot point. The object's local position and rotation play no part: anchoredPosition is the
// position. An object in the chain without a RectTransform fills its parent's rectangle.
// Only objects under a Canvas have a rectangle; a Canvas's own object is its reference area.
//
// Everything is computed from the fields on each call by a walk up the parent chain: nothing is
// cached and nothing is allocated, so a script may change any field at any time.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/rect.h"

namespace vx {

class Canvas;

// Where an interface object sits: its canvas, its rectangle in canvas units, and the map from its
// own units (the anchoredPosition and sizeDelta of its children) to canvas units:
// canvas = local * scale + offset.
struct UiPlacement {
  Canvas* canvas = nullptr;
  Rect rect;
  Vec2 scale{1, 1};
  Vec2 offset{};
  Vec2 toCanvas(Vec2 local) const {
    return {local.x * scale.x + offset.x, local.y * scale.y + offset.y};
  }
};

// false when the object is not under a Canvas.
bool placeUi(const GameObject& o, UiPlacement& out);

class RectTransform final : public Component {
  VX_COMPONENT(RectTransform)
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  void fields(FieldVisitor& f) override {
    f("anchorMin", anchorMin);
    f("anchorMax", anchorMax);
    f("pivot", pivot);
    f("anchoredPosition", anchoredPosition);
    f("sizeDelta", sizeDelta);
  }

  // Canvas units (origin bottom left, y up); empty when not under a canvas.
  Rect rectInCanvas() const;
  // Screen pixels (origin top left, y down); empty when not under a canvas.
  Rect screenRect() const;
  // The canvas this object is laid out on, or nullptr.
  Canvas* canvas() const;

  // The unscaled rectangle within a parent rectangle (both in the parent's units).
  Rect rectWithin(const Rect& parent) const;
  // Shorthands for content and tests: stretch over the parent with margins, or a fixed size at
  // an anchor point.
  void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  void place(Vec2 anchor, Vec2 position, Vec2 size);
};

}  // namespace vx
