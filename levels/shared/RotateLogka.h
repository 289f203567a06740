// The flashlight on its stand, the porridge spoon. Face the pointer while held: the object's local
// "up" points at the pointer every frame from the press to its release; afterwards it keeps its
// last turn.
#pragma once

#include "engine/core/component.h"

class RotateLogka : public vx::Component {
  VX_COMPONENT(RotateLogka)
 public:
  bool Key = false;  // held

  void onPointerDown() override;
  void onPointerUp() override;
  void update() override;
};
