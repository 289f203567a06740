// A wrong answer: a number card that is not the answer.
// Every press on it spawns a failure marker at the finger.
#pragma once

#include "engine/core/component.h"

class NoAnswer : public vx::Component {
  VX_COMPONENT(NoAnswer)
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
