// The right answer of the jumping-house level: YES.
// A press on it spawns the success marker at the finger, once per load.
#pragma once

#include "engine/core/component.h"

class YesWin63 : public vx::Component {
  VX_COMPONENT(YesWin63)
 public:
  vx::ObjRef _prefabTrue;
  bool firstClick = false;

  void fields(vx::FieldVisitor& f) override { f("_prefabTrue", _prefabTrue); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
