// A wrong colour button.
// Every press spawns a failure marker at the finger.
#pragma once

#include "engine/core/component.h"

class NoColorWhite : public vx::Component {
  VX_COMPONENT(NoColorWhite)
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  const vx::MethodList& methods() const override;
  // Bound to the press of the interface element.
  void OnDown();
};
