// One circle of the circles puzzle. The first two taps since the last reset light their circles
// (switch the circle's own renderer on); later taps are only counted. The count is shared by all
// circles and judged by Manager67.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"
#include "engine/render/sprite_renderer.h"

class ActiveCircle : public vx::Component {
  VX_COMPONENT(ActiveCircle)
 public:
  static vx::Static<int> quantityOver;  // taps counted since the last reset

  vx::CompRef<vx::SpriteRenderer> spriteRenderer;  // the circle's own, fetched at start

  void check(vx::ComponentCheck& c) const override;
  void start() override;
  void onPointerDown() override;
};
