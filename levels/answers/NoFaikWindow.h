// A wrong answer: the window that is only painted on the wall.
// Every press on it spawns a failure marker at the finger.
#pragma once

#include "engine/core/component.h"

class NoFaikWindow : public vx::Component {
  VX_COMPONENT(NoFaikWindow)
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
