// A toy in the dark room that is not the dinosaur: releasing a press on it is a wrong try until
// the dinosaur has been found.
#pragma once

#include "engine/core/component.h"

class NWin : public vx::Component {
  VX_COMPONENT(NWin)
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerUp() override;
};
