// A press on the object once its picture is the green one spawns the success marker at the
// pointer, once per load.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class GreenWin : public vx::Component {
  VX_COMPONENT(GreenWin)
 public:
  vx::CompRef<vx::SpriteRenderer> spriteRenderer;
  vx::Picture Green;
  vx::ObjRef _prefabTrue;
  bool t = false;

  void fields(vx::FieldVisitor& f) override {
    f("spriteRenderer", spriteRenderer);
    f("Green", Green);
    f("_prefabTrue", _prefabTrue);
  }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
