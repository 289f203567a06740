// A wrong answer: the bar's menu board. Only a press and a release both on it count.
// Every such release spawns a failure marker at the finger.
#pragma once

#include "engine/core/component.h"

class NoTablo : public vx::Component {
  VX_COMPONENT(NoTablo)
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerUpAsButton() override;
};
