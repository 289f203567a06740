// A wrong answer of the two-finger lift (the alarm bell, the sign): releasing a press on it
// spawns a failure marker at the finger until the lift has been called.
#pragma once

#include "engine/core/component.h"

class N : public vx::Component {
  VX_COMPONENT(N)
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerUp() override;
};
