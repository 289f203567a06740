// The place of the i's dot: the first body tagged "dot" that reaches it hides the hint circle
// `Coort` and spawns the success marker at the origin.
#pragma once

#include "engine/core/component.h"

class WinGameNin : public vx::Component {
  VX_COMPONENT(WinGameNin)
 public:
  vx::ObjRef Coort;
  vx::ObjRef _prefabTrue;
  bool t = false;

  void fields(vx::FieldVisitor& f) override {
    f("Coort", Coort);
    f("_prefabTrue", _prefabTrue);
  }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
};
