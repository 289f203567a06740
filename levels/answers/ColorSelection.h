// The right colour button (the polar bear's black skin).
// Pressed: it spawns the success marker at the finger, once per load.
#pragma once

#include "engine/core/component.h"

class ColorSelection : public vx::Component {
  VX_COMPONENT(ColorSelection)
 public:
  vx::ObjRef _prefabTrue;
  bool firstClick = false;

  void fields(vx::FieldVisitor& f) override { f("_prefabTrue", _prefabTrue); }
  void check(vx::ComponentCheck& c) const override;
  const vx::MethodList& methods() const override;
  // Bound to the press of the interface element.
  void OnDown();
};
