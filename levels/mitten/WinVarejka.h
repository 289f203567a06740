// The answer that becomes right: a tap released on it fails while `handWin` has never been seen
// off, and wins once after that (the mitten under the sleeping kitten).
#pragma once

#include "engine/core/component.h"

class WinVarejka : public vx::Component {
  VX_COMPONENT(WinVarejka)
 public:
  vx::ObjRef _prefabTrue;
  vx::ObjRef _prefabFalse;
  vx::ObjRef handWin;
  bool winv = false;
  bool t = false;

  void fields(vx::FieldVisitor& f) override {
    f("_prefabTrue", _prefabTrue);
    f("_prefabFalse", _prefabFalse);
    f("handWin", handWin);
  }
  void check(vx::ComponentCheck& c) const override;
  void update() override;
  void onPointerUp() override;
};
