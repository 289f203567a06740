// A fruit cut by three taps: the first two only count, the third sets its picture to `cut`.
// From then on it slides in a straight line toward `target` (its local position, relative to its
// parent) at 10 units a second and lands exactly on it.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class Fruit : public vx::Component {
  VX_COMPONENT(Fruit)
 public:
  vx::CompRef<vx::SpriteRenderer> _spriteRenderer;
  vx::Picture cut;
  vx::Vec3 target;
  int click = 0;

  void fields(vx::FieldVisitor& f) override {
    f("_spriteRenderer", _spriteRenderer);
    f("cut", cut);
    f("target", target);
  }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
  void update() override;
};
