// Letting go of the object while its picture is not the green one is a wrong try: the failure
// marker at the pointer, on every release.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class NoWinThisIsNotGreen : public vx::Component {
  VX_COMPONENT(NoWinThisIsNotGreen)
 public:
  vx::CompRef<vx::SpriteRenderer> spriteRenderer;
  vx::ObjRef _prefabFalse;
  vx::Picture green;

  void fields(vx::FieldVisitor& f) override {
    f("spriteRenderer", spriteRenderer);
    f("_prefabFalse", _prefabFalse);
    f("green", green);
  }
  void check(vx::ComponentCheck& c) const override;
  void onPointerUp() override;
};
