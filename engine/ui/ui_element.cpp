#include "engine/ui/ui_element.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/exact.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace vx {

namespace {
constexpr int kCanvasOrderStep = 100000;

// Counts objects in draw order before `target`; true when found.
bool countTo(const GameObject& o, const GameObject& target, int& n) {
  if (&o == &target) return true;
  ++n;
  for (size_t i = 0; i < o.children().size(); ++i)
    if (countTo(*o.children()[i], target, n)) return true;
  return false;
}

// A group above the element turns the pointer away, or a mask above it clips the point. The
// walk ends at the canvas, a root of layout: nothing above it counts.
bool blockedOrClipped(const GameObject& o, Vec2 px) {
  for (const GameObject* g = &o; g; g = g->parent()) {
    bool root = false;
    for (auto& c : g->components()) {
      if (c->removed()) continue;
      if (isExactly<Canvas>(*c)) {
        root = true;
      } else if (!c->enabled()) {
        continue;
      } else if (isExactly<CanvasGroup>(*c)) {
        if (!static_cast<const CanvasGroup&>(*c).blocksRaycasts) return true;
      } else if (isExactly<RectMask>(*c)) {
        UiPlacement mask;
        if (!placeUi(*g, mask) || !mask.canvas->canvasToScreen(mask.rect).contains(px)) return true;
      }
    }
    if (root) return false;
  }
  return false;
}
}  // namespace

bool UiElement::hitTest(Vec2 px) const {
  return takesPointer() && object() && uiHitTest(*object(), px);
}

float UiElement::pickOrder() const {
  return object() ? uiPickOrder(*object()) : 0;
}

bool uiHitTest(const GameObject& o, Vec2 px) {
  if (!o.live()) return false;
  UiPlacement p;
  if (!placeUi(o, p) || !p.canvas->isActiveAndEnabled() ||
      !p.canvas->canvasToScreen(p.rect).contains(px))
    return false;
  return !blockedOrClipped(o, px);
}

float uiPickOrder(const GameObject& o) {
  UiPlacement p;
  if (!placeUi(o, p)) return 0;
  double order = static_cast<double>(p.canvas->sortingOrder) * kCanvasOrderStep + uiDrawIndex(o);
  return static_cast<float>(order);
}

int uiDrawIndex(const GameObject& o) {
  UiPlacement p;
  if (!placeUi(o, p) || !p.canvas->object()) return -1;
  int n = 0;
  return countTo(*p.canvas->object(), o, n) ? n : -1;
}

}  // namespace vx
