// A wrong answer: a green animal that is not the crocodile.
// Every press on it spawns a failure marker at the finger.
#pragma once

#include "engine/core/component.h"

class NoCroco : public vx::Component {
  VX_COMPONENT(NoCroco)
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
