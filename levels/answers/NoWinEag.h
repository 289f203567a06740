// A wrong answer: a bird that is not the eagle.
// Every press on it spawns a failure marker at the finger.
#pragma once

#include "engine/core/component.h"

class NoWinEag : public vx::Component {
  VX_COMPONENT(NoWinEag)
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
