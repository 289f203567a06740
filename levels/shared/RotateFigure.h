// A piece of the figure-fitting puzzle: held with one finger it follows the pointer; with a
// second finger down it turns so that its local "right" points at the pointer (the first finger)
// and no longer moves. Not held, its turn snaps up to the end of its quarter (-90, 0, 90, 180)
// every frame, so a piece never turned stays at 0 whatever turn the scene gave it.
//
// Touches are counted as the engine reports them, where the held mouse is touch 0: with a mouse
// the piece moves, and the window's stand-in second finger turns it.
#pragma once

#include "engine/core/component.h"

class RotateFigure : public vx::Component {
  VX_COMPONENT(RotateFigure)
 public:
  bool key = false;  // held
  float angle = 0;   // degrees; kept between holds

  void onPointerDown() override;
  void onPointerUp() override;
  void update() override;
};
