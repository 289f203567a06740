// The right answer: the tiny real close cross of the fake advert, the right number card.
// A press on it spawns the success marker at the finger, once per load.
#pragma once

#include "engine/core/component.h"

class X : public vx::Component {
  VX_COMPONENT(X)
 public:
  vx::ObjRef _prefabTrue;
  bool t = false;

  void fields(vx::FieldVisitor& f) override { f("_prefabTrue", _prefabTrue); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
