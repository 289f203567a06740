// The hammer on the glass-breaking table: a ball ("1" to "5", or "7") rolling into it spawns a
// failure marker at the finger. The level goes on.
#pragma once

#include "engine/core/component.h"

class MoveMolot : public vx::Component {
  VX_COMPONENT(MoveMolot)
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
};
