// A picture on the interface, filling its object's rectangle, tinted by color (alpha included).
#pragma once

#include "engine/ui/ui_element.h"

namespace vx {

class Image final : public UiElement {
  VX_COMPONENT(Image)
 public:
  Picture picture;  // by name; empty draws a plain rectangle of `color`
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
  bool preserveAspect = false;  // fit the picture inside the rectangle instead of stretching it

  void fields(FieldVisitor& f) override {
    f("picture", picture);
    f("color", color);
    f("raycastTarget", raycastTarget);
    f("preserveAspect", preserveAspect);
  }

 protected:
  bool takesPointer() const override { return raycastTarget; }
};

}  // namespace vx
