// A drop onto a full tube: a release of the press that began on it fails, at the finger, while
// a ball is carried and all four of its slots are filled.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class NoF : public vx::Component {
  VX_COMPONENT(NoF)
 public:
  vx::ObjRef _prefabFalse;
  vx::CompRefList<vx::SpriteRenderer> box;

  void fields(vx::FieldVisitor& f) override {
    f("_prefabFalse", _prefabFalse);
    f("box", box);
  }
  void check(vx::ComponentCheck& c) const override;
  void onPointerUp() override;
};
