// One match of the figure: a press takes it away while UslPalkiWin still allows removals.
#pragma once

#include "engine/core/component.h"

class Uberanie : public vx::Component {
  VX_COMPONENT(Uberanie)
 public:
  void onPointerDown() override;
};
