// The flame that fades under taps: the first three taps lower its alpha to 0.75, 0.5 and 0.25
// (colour at full white), the fourth makes it invisible and spawns the success marker at the
// pointer; later taps do nothing. A body tagged "Bowater", "Extin" or "Canister" entering the
// flame is a wrong try every time, also after the win.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class Prozrachnost : public vx::Component {
  VX_COMPONENT(Prozrachnost)
 public:
  vx::ObjRef _prefabTrue;
  vx::ObjRef _prefabFalse;
  vx::CompRef<vx::SpriteRenderer> _spriteRenderer;
  int i = 0;

  void fields(vx::FieldVisitor& f) override {
    f("_prefabTrue", _prefabTrue);
    f("_prefabFalse", _prefabFalse);
    f("_spriteRenderer", _spriteRenderer);
  }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
};
