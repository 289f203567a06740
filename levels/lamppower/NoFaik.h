// The lamp itself: a battery or keys brought to it are a wrong try, every time.
#pragma once

#include "engine/core/component.h"

class NoFaik : public vx::Component {
  VX_COMPONENT(NoFaik)
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
};
