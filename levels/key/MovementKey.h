// The key of the door level. The player drags it (with MovementObject); when it reaches the
// keyhole, an area tagged "Door", the success marker appears under the finger, once per load.
#pragma once

#include "engine/core/component.h"

class MovementKey : public vx::Component {
  VX_COMPONENT(MovementKey)
 public:
  vx::ObjRef _prefabTrue;
  bool t = false;

  void fields(vx::FieldVisitor& f) override { f("_prefabTrue", _prefabTrue); }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
};
