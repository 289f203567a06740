// The blue object that turns green under yellow paint: each body tagged "Yellow" that enters
// it sets its picture to `Green` and removes `game` (the paint); once the paint is gone the
// removal does nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class ColorGreen : public vx::Component {
  VX_COMPONENT(ColorGreen)
 public:
  vx::Picture Green;
  vx::CompRef<vx::SpriteRenderer> spriteRenderer;
  vx::ObjRef game;

  void fields(vx::FieldVisitor& f) override {
    f("Green", Green);
    f("spriteRenderer", spriteRenderer);
    f("game", game);
  }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;

  // The scripts that judge the tap must watch the picture this one paints: true when the
  // object has no ColorGreen, or its renderer and green picture are these.
  static bool sameGreen(const vx::GameObject& o, const vx::CompRef<vx::SpriteRenderer>& renderer,
                        const vx::Picture& green);
};
