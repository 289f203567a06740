// The plus sign that turns into a times sign: the first press starts it easing toward a turn of
// 45 degrees (3.2 times the frame time of the remaining turn each frame), and the first frame of
// the turn spawns the success marker at (0, -10). Later presses change nothing.
#pragma once

#include "engine/core/component.h"

class MovementMultiplication : public vx::Component {
  VX_COMPONENT(MovementMultiplication)
 public:
  int i = 0;  // 1 once the sign has been tapped
  vx::ObjRef _prefabTrue;
  bool isWin = false;

  void fields(vx::FieldVisitor& f) override { f("_prefabTrue", _prefabTrue); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
  void update() override;
};
