// The common part of interface elements that can take the pointer (images, texts, buttons,
// fields, press triggers).
//
// Picking: an element takes the pointer where its screen rectangle contains it, when it is live
// and enabled, wants the pointer (an image's or text's raycastTarget; buttons, fields and press
// triggers always do), no enabled CanvasGroup above it has blocksRaycasts off, and no enabled
// RectMask above it clips the point away. The pointer's events then go to every component of
// the element's object; the element does not pass them on to its parents, so a decorative child
// over a button (an icon, a label) should have raycastTarget off, as a Text has by default.
//
// Pick order: canvas sortingOrder * 100000 + the object's place in its canvas's draw order
// (depth first, an object before its children, siblings in order), so a later sibling or a child
// is in front, and a canvas of higher order is in front of everything of a lower one. Interface
// elements take the pointer before world colliders whatever the orders (the dispatcher's rule).
#pragma once

#include "engine/core/component.h"

namespace vx {

class UiElement : public Component {
 public:
  PickKind pickKind() const override { return PickKind::Interface; }
  bool hitTest(Vec2 screenPx) const override;
  float pickOrder() const override;

 protected:
  virtual bool takesPointer() const = 0;
};

// The place of `o` in its canvas's draw order (the canvas's object is 0), counting every object
// of the canvas whether live or not; -1 when `o` is not under a canvas.
int uiDrawIndex(const GameObject& o);

// The interface's pointer rule for any component on an interface object (a 2D collider on a
// map button uses it too): the object is live, its rectangle on a live canvas contains the
// point, and no group or mask above it turns the point away.
bool uiHitTest(const GameObject& o, Vec2 screenPx);
// Canvas sortingOrder * 100000 + the object's place in its canvas's draw order.
float uiPickOrder(const GameObject& o);

}  // namespace vx
