// The fan's area: a body tagged "hammer" or "lentern" (the flashlight) brought into it is a
// wrong try, every time: the failure marker is spawned at the pointer.
#pragma once

#include "engine/core/component.h"

class TrigN : public vx::Component {
  VX_COMPONENT(TrigN)
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
};
