// The sky dial of the night-city level. Face the pointer while held: the object's local "up" points
// at the pointer every frame from the press to its release; afterwards it keeps its last turn.
#pragma once

#include "engine/core/component.h"

class RotateSunAndMoon : public vx::Component {
  VX_COMPONENT(RotateSunAndMoon)
 public:
  bool Key = false;  // held

  void onPointerDown() override;
  void onPointerUp() override;
  void update() override;
};
