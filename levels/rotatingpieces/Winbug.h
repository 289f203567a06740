// The cut-up picture as a whole: solved in the first frame in which every listed tile is right.
// An empty list is right at once.
#pragma once

#include "engine/core/component.h"
#include "levels/rotatingpieces/ObjectRotation.h"

class Winbug : public vx::Component {
  VX_COMPONENT(Winbug)
 public:
  vx::ObjRef _prefabTrue;
  vx::CompRefList<ObjectRotation> objectRotation;
  bool t = false;

  void fields(vx::FieldVisitor& f) override {
    f("_prefabTrue", _prefabTrue);
    f("objectRotation", objectRotation);
  }
  void check(vx::ComponentCheck& c) const override;
  void update() override;
};
