// The right answer of a level ("The same" kilo, the flea, the ghost, the six).
// A press on it spawns the success marker at the finger, once per load.
#pragma once

#include "engine/core/component.h"

class Lot : public vx::Component {
  VX_COMPONENT(Lot)
 public:
  vx::ObjRef _prefabTrue;
  bool t = false;

  void fields(vx::FieldVisitor& f) override { f("_prefabTrue", _prefabTrue); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
