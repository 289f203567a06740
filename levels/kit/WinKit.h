// The taped box. Hit by a body tagged "shaker" (the cactus, whose spikes cut the tape), it shows
// `boxkitYes`, the box opened. A press on it before that is a wrong try (the failure marker at
// the pointer); once it shows the opened box, the first press spawns the success marker at the
// pointer and later presses do nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class WinKit : public vx::Component {
  VX_COMPONENT(WinKit)
 public:
  vx::Picture boxkitYes;
  vx::ObjRef _prefabFalse;
  vx::ObjRef _prefabTrue;
  vx::CompRef<vx::SpriteRenderer> _spriteRenderer;
  bool t = false;

  void fields(vx::FieldVisitor& f) override {
    f("boxkitYes", boxkitYes);
    f("_prefabFalse", _prefabFalse);
    f("_prefabTrue", _prefabTrue);
    f("_spriteRenderer", _spriteRenderer);
  }
  void check(vx::ComponentCheck& c) const override;
  void onCollisionEnter2D(const vx::Collision2D& collision) override;
  void onPointerDown() override;
};
