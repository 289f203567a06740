// Drag while held: pressed, the object's pivot follows the pointer every frame until the press
// is released. Nothing limits where it can go.
//
// Other puzzles switch it off while it may be held (and on again later); the release it missed
// meanwhile must not leave it following the pointer, so it forgets the hold when switched on.
#pragma once

#include "engine/core/component.h"

class MovementObject : public vx::Component {
  VX_COMPONENT(MovementObject)
 public:
  bool Key = false;  // held

  void onEnable() override;
  void onPointerDown() override;
  void onPointerUp() override;
  void update() override;
};
