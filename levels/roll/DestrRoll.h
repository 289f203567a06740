// The table edge that unrolls the scroll: whenever a body tagged "Finish" (the scroll's pull
// tab) reaches it, the rolled scroll is hidden and the open one shown.
#pragma once

#include "engine/core/component.h"

class DestrRoll : public vx::Component {
  VX_COMPONENT(DestrRoll)
 public:
  vx::ObjRef Roll;
  vx::ObjRef UrovenNiz;

  void fields(vx::FieldVisitor& f) override {
    f("Roll", Roll);
    f("UrovenNiz", UrovenNiz);
  }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
};
