// Face the pointer while held: the object's local "up" points at the pointer every frame from the
// press to its release; afterwards it keeps its last turn. The names the levels use
// (`RotateLogka`, `RotateSunAndMoon`) are thin classes of it.
#pragma once

#include "engine/core/component.h"

class FacePointer : public vx::Component {
 public:
  bool Key = false;  // held

  void onPointerDown() override;
  void onPointerUp() override;
  void update() override;

 protected:
  FacePointer() = default;
};
