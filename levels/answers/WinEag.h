// The right answer: the cloud shaped like an eagle.
// A press on it spawns the success marker at the finger, once per load.
#pragma once

#include "engine/core/component.h"

class WinEag : public vx::Component {
  VX_COMPONENT(WinEag)
 public:
  vx::ObjRef _prefabTrue;
  bool t = false;

  void fields(vx::FieldVisitor& f) override { f("_prefabTrue", _prefabTrue); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
