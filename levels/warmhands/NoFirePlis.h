// The area round the cold hands: mittens, a battery or fire brought into it ("Mittens",
// "Battery", "Fire") spawn a failure marker at the finger each time. The level goes on.
#pragma once

#include "engine/core/component.h"

class NoFirePlis : public vx::Component {
  VX_COMPONENT(NoFirePlis)
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
};
