// A wrong answer of the jumping-house level: NO.
// Every press on it spawns a failure marker at the finger.
#pragma once

#include "engine/core/component.h"

class NoWin63 : public vx::Component {
  VX_COMPONENT(NoWin63)
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
