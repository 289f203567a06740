// The two-finger lift: the level is solved in the first frame in which a finger rests on each
// call button. The flags live across reloads, so the manager clears them when its level opens.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"

class WinTuch : public vx::Component {
  VX_COMPONENT(WinTuch)
 public:
  vx::ObjRef _prefabTrue;

  static vx::Static<bool> touch1;  // a finger is on T1
  static vx::Static<bool> touch2;  // a finger is on T2
  static vx::Static<bool> t;       // the success has been signalled

  void fields(vx::FieldVisitor& f) override { f("_prefabTrue", _prefabTrue); }
  void check(vx::ComponentCheck& c) const override;
  void awake() override;
  void update() override;
};
