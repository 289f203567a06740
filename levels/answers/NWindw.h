// A wrong answer: a window with no cat. The copy appears where the finger is lifted, wherever that
// is. Every release of a press that began on it spawns a failure marker.
#pragma once

#include "engine/core/component.h"

class NWindw : public vx::Component {
  VX_COMPONENT(NWindw)
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerUp() override;
};
