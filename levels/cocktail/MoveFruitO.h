// The mint beside the glass: pressed, it shows its bigger picture (a fuller sprig).
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class MoveFruitO : public vx::Component {
  VX_COMPONENT(MoveFruitO)
 public:
  vx::CompRef<vx::SpriteRenderer> spriteRenderer;
  vx::Picture bigMint;

  void fields(vx::FieldVisitor& f) override {
    f("spriteRenderer", spriteRenderer);
    f("bigMint", bigMint);
  }
  void onPointerDown() override {
    if (vx::SpriteRenderer* r = spriteRenderer.get()) r->picture = bigMint;
  }
};
