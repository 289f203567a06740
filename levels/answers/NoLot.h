// A wrong answer of a level.
// Every press on it spawns a failure marker at the finger.
#pragma once

#include "engine/core/component.h"

class NoLot : public vx::Component {
  VX_COMPONENT(NoLot)
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
