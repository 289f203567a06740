// The gap in the lamp's cord. A body tagged "-" (the piece of wire) that lands in it closes the
// circuit: the lamp lights and the level is solved, once. Taking the wire out again puts the
// lamp out, also after the success.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class MovementPotate : public vx::Component {
  VX_COMPONENT(MovementPotate)
 public:
  vx::CompRef<vx::SpriteRenderer> _lamp;
  vx::Picture _on, _off;
  vx::ObjRef _prefabTrue;
  bool t = false;

  void fields(vx::FieldVisitor& f) override {
    f("_lamp", _lamp);
    f("_on", _on);
    f("_off", _off);
    f("_prefabTrue", _prefabTrue);
  }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
  void onTriggerExit2D(vx::Collider2D& other) override;
};
