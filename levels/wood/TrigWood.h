// The fireplace: when a body tagged "Wood" enters its area, the cold hearth (`wood1`) is hidden,
// the burning logs (`wood`) are shown and the success marker is spawned at the origin. Every
// entry does so again; the level controller takes only the first success.
#pragma once

#include "engine/core/component.h"

class TrigWood : public vx::Component {
  VX_COMPONENT(TrigWood)
 public:
  vx::ObjRef wood;   // shown when the wood arrives
  vx::ObjRef wood1;  // hidden when the wood arrives
  vx::ObjRef _prefabTrue;

  void fields(vx::FieldVisitor& f) override {
    f("wood", wood);
    f("wood1", wood1);
    f("_prefabTrue", _prefabTrue);
  }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
};
