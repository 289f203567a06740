// The tilt ball that wins in a hole: every physics step its velocity is set from the phone's
// tilt (20 units a second per g), replacing whatever it had. On its first step over a trigger
// area tagged "Hole" it spawns the success marker at the origin and switches itself off.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/rigidbody2d.h"

class BollAcl : public vx::Component {
  VX_COMPONENT(BollAcl)
 public:
  vx::ObjRef _truePrefab;
  vx::CompRef<vx::Rigidbody2D> rB;
  bool t = false;

  void fields(vx::FieldVisitor& f) override {
    f("_truePrefab", _truePrefab);
    f("rB", rB);
  }
  void check(vx::ComponentCheck& c) const override;
  void fixedUpdate() override;
  void onTriggerStay2D(vx::Collider2D& other) override;
};
