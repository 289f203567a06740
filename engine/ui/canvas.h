// The root of an interface: its objects (with RectTransforms) are laid out in canvas units and
// drawn over the world.
//
// Scaling: the canvas is designed at referenceSize (canvas units, y up). On a screen of W x H
// pixels one canvas unit is scaleFactor() = min(W / refW, H / refH) pixels, and the canvas is the
// reference rectangle scaled by that factor and centred on the screen. The whole design stays
// visible on every shape; a screen narrower or wider than the design gets empty bands above and
// below, or left and right. Anchors refer to that rectangle, not to the screen's edges.
//
// A Canvas is always a root of layout: its rectangle is the reference area whatever objects it
// hangs under. Canvases with a higher sortingOrder are drawn and picked in front; give canvases
// that overlap distinct orders, between -160 and 160 (pick orders are floats of
// sortingOrder * 100000 + draw position, exact only up to about 16 million).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/rect.h"

namespace vx {

class Canvas final : public Component {
  VX_COMPONENT(Canvas)
 public:
  Vec2 referenceSize{1080, 2340};
  int sortingOrder = 0;

  void fields(FieldVisitor& f) override {
    f("referenceSize", referenceSize);
    f("sortingOrder", sortingOrder);
  }
  void check(ComponentCheck& c) const override;

  // Pixels per canvas unit on the current screen.
  float scaleFactor() const;
  // The canvas on the screen (pixels, origin top left, y down).
  Rect screenRect() const;
  // Canvas units (origin bottom left, y up) to screen pixels and back.
  // (Write canvasToScreen(Vec2{x, y}): a bare {x, y} could also be a Rect.)
  Vec2 canvasToScreen(Vec2 p) const;
  Vec2 screenToCanvas(Vec2 px) const;
  Rect canvasToScreen(const Rect& r) const;

  // The live, enabled canvases back to front (lower sortingOrder first). Reuses `out`.
  static void collect(const Engine& e, std::vector<Canvas*>& out);

  // Every live object of this canvas in draw order: depth first, an object before its children,
  // children in their order. Later objects are drawn over earlier ones and take the pointer
  // first. fn(GameObject&) is called for the canvas's own object too.
  template <class Fn>
  void forEachInDrawOrder(Fn&& fn) const {
    if (object() && object()->live()) visitLive(*object(), fn);
  }

 private:
  Vec2 screen() const;
  Vec2 reference() const;
  template <class Fn>
  static void visitLive(GameObject& o, Fn& fn) {
    fn(o);
    for (size_t i = 0; i < o.children().size(); ++i) {
      GameObject& c = *o.children()[i];
      if (c.activeSelf() && !c.pendingRemoval()) visitLive(c, fn);
    }
  }
};

}  // namespace vx
