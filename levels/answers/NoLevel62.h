// A wrong answer of the 28-days level.
// Every press on it spawns a failure marker at the finger.
#pragma once

#include "engine/core/component.h"

class NoLevel62 : public vx::Component {
  VX_COMPONENT(NoLevel62)
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
