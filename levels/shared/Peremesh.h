// A handle that slides another object sideways: while the press that began on the handle is
// held, `player` goes to the pointer's x (kept within -37..37) and keeps its y.
#pragma once

#include "engine/core/component.h"

class Peremesh : public vx::Component {
  VX_COMPONENT(Peremesh)
 public:
  vx::ObjRef player;

  void fields(vx::FieldVisitor& f) override { f("player", player); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDrag() override;
};
