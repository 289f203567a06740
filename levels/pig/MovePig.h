// The piggy bank let go too soon: a release of the press that began on it fails, at the finger,
// until it has been up in the "Finish" area (WinSvin::h).
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class MovePig : public vx::Component {
  VX_COMPONENT(MovePig)
 public:
  vx::Picture noboom;  // the whole piggy bank's picture (art only)
  vx::ObjRef _prefabFalse;
  vx::CompRef<vx::SpriteRenderer> _spriteRenderer;  // art only

  void fields(vx::FieldVisitor& f) override {
    f("noboom", noboom);
    f("_prefabFalse", _prefabFalse);
    f("_spriteRenderer", _spriteRenderer);
  }
  void check(vx::ComponentCheck& c) const override;
  void onPointerUp() override;
};
