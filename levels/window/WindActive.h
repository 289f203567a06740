// A dark window of the block of flats: a press lights it, showing its first child (the room
// behind it). It signals nothing itself; the answers on the window and in the room do.
#pragma once

#include "engine/core/component.h"

class WindActive : public vx::Component {
  VX_COMPONENT(WindActive)
 public:
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
