// A wrong answer: a black-and-white animal that is not the panda.
// Every press on it spawns a failure marker at the finger.
#pragma once

#include "engine/core/component.h"

class NoPandaThis : public vx::Component {
  VX_COMPONENT(NoPandaThis)
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
