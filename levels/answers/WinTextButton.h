// The right answer: the word "BUTTON" on the shop sign.
// A press on it spawns the success marker at the finger, once per load.
#pragma once

#include "engine/core/component.h"

class WinTextButton : public vx::Component {
  VX_COMPONENT(WinTextButton)
 public:
  vx::ObjRef _prefabTrue;
  bool t = false;

  void fields(vx::FieldVisitor& f) override { f("_prefabTrue", _prefabTrue); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
