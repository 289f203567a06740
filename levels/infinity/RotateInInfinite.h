// The figure eight that lies down as infinity. The first press starts it easing toward a
// quarter turn (every frame its turn moves 3.2 x frame time of the way to 90 degrees); a second
// press, while the guard is clear, spawns the success marker at the pointer. Later presses do
// nothing more.
#pragma once

#include "engine/core/component.h"

class RotateInInfinite : public vx::Component {
  VX_COMPONENT(RotateInInfinite)
 public:
  bool isClicked = false;  // tapped once: turning
  vx::ObjRef _prefabTrue;
  float target = 90;  // the turn it eases toward, degrees about the depth axis
  bool t = false;

  void fields(vx::FieldVisitor& f) override { f("_prefabTrue", _prefabTrue); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
  void update() override;
};
