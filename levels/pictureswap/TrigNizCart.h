// A picture that changes when a body tagged "dot" arrives in its area: the first picture hides
// and the second shows, every time. The level's other scripts decide what the change means.
#pragma once

#include "engine/core/component.h"

class TrigNizCart : public vx::Component {
  VX_COMPONENT(TrigNizCart)
 public:
  vx::ObjRef picture1, picture2;

  void fields(vx::FieldVisitor& f) override {
    f("picture1", picture1);
    f("picture2", picture2);
  }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
};
