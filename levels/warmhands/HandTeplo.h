// The right hand, rubbed by the left one: every time the left hand ("HandL") enters its area is
// counted, and the fifth entry spawns the success marker at the finger. Later entries count on
// without effect.
#pragma once

#include "engine/core/component.h"

class HandTeplo : public vx::Component {
  VX_COMPONENT(HandTeplo)
 public:
  vx::ObjRef _prefabTrue;
  int i = 0;  // entries of the left hand counted

  void fields(vx::FieldVisitor& f) override { f("_prefabTrue", _prefabTrue); }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
};
