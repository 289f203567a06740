// Ball 7 of the glass-breaking table: every physics step it gets an impulse
// of the phone's tilt times 15, so with the phone held tilted the impulses add up step after step.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/rigidbody2d.h"

class MoveGlass : public vx::Component {
  VX_COMPONENT(MoveGlass)
 public:
  vx::CompRef<vx::Rigidbody2D> rB;  // the object's own body, fetched at start

  void check(vx::ComponentCheck& c) const override;
  void start() override;
  void fixedUpdate() override;
};
