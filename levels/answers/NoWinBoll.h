// A wrong answer: a round thing that is not a ball.
// Every press on it spawns a failure marker at the finger.
#pragma once

#include "engine/core/component.h"

class NoWinBoll : public vx::Component {
  VX_COMPONENT(NoWinBoll)
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
