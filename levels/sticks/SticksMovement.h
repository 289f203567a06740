// The match that must be moved away: the first time it reaches a collider tagged "wall" (the
// matchbox rim) it marks itself as moved and removes itself. Later arrivals do nothing.
#pragma once

#include "engine/core/component.h"

class SticksMovement : public vx::Component {
  VX_COMPONENT(SticksMovement)
 public:
  void onTriggerEnter2D(vx::Collider2D& other) override;
};
