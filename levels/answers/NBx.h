// A wrong answer: a tool that does not open the taped box.
// Every press on it spawns a failure marker at the finger.
#pragma once

#include "engine/core/component.h"

class NBx : public vx::Component {
  VX_COMPONENT(NBx)
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
