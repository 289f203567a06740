// Press bindings on an interface element: onDown runs when the pointer is pressed on it (the
// moment of the press, unlike a button's click), onHeld every frame while that press is held
// (the press frame included; a button that repeats while held down), onUp when that press is
// released, wherever the pointer is then. Takes the pointer over its rectangle; on a world object
// with a 2D collider it reacts to the presses the collider takes.
#pragma once

#include <vector>

#include "engine/ui/ui_element.h"

namespace vx {

class EventTrigger final : public UiElement {
  VX_COMPONENT(EventTrigger)
 public:
  std::vector<Binding> onDown;
  std::vector<Binding> onHeld;
  std::vector<Binding> onUp;

  void fields(FieldVisitor& f) override {
    f("onDown", onDown);
    f("onHeld", onHeld);
    f("onUp", onUp);
  }

  void onPointerDown() override;
  void onPointerDrag() override;
  void onPointerUp() override;

 protected:
  bool takesPointer() const override { return true; }
};

}  // namespace vx
