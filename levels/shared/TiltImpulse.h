// A tilted body that no script watches: every physics step it gets an impulse of the phone's tilt
// times its strength, so with the phone held tilted the impulses add up step after step. The
// names the levels use (`BollAcl1`, `MoveGlass`) are thin classes of it that choose the strength.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/rigidbody2d.h"

class TiltImpulse : public vx::Component {
 public:
  vx::CompRef<vx::Rigidbody2D> rB;  // the object's own body, fetched at start

  void check(vx::ComponentCheck& c) const override;
  void start() override;
  void fixedUpdate() override;

 protected:
  explicit TiltImpulse(float perG) : perG_(perG) {}

 private:
  float perG_;  // the impulse for a tilt of 1 g
};
