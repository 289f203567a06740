// The right answer of the 28-days level: twelve months.
// A press on it spawns the success marker at the finger, once per load.
#pragma once

#include "engine/core/component.h"

class WinLevel62 : public vx::Component {
  VX_COMPONENT(WinLevel62)
 public:
  vx::ObjRef _prefabTrue;
  bool firstClick = false;

  void fields(vx::FieldVisitor& f) override { f("_prefabTrue", _prefabTrue); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
