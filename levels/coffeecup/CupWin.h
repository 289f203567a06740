// The cup of the coffee level. Water ("tea") and coffee ("cfe") may come in either order; coffee
// in an empty cup only waits for the water. A drop of milk ("drp") on a cup of coffee makes the
// latte and solves the level; on an empty cup or plain water it is a wrong try, and the drop is
// hidden again so the carton can give another one.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class CupWin : public vx::Component {
  VX_COMPONENT(CupWin)
 public:
  vx::CompRef<vx::AudioSource> _audioSource;
  vx::CompRef<vx::SpriteRenderer> _spriteRenderer;
  vx::Picture cupWater, cupCoffee, cupMilk;
  vx::ObjRef dropMilk;
  vx::ObjRef _prefabTrue, _prefabFalse;
  bool coffee = false;

  void fields(vx::FieldVisitor& f) override {
    f("_audioSource", _audioSource);
    f("_spriteRenderer", _spriteRenderer);
    f("cupWater", cupWater);
    f("cupCoffee", cupCoffee);
    f("cupMilk", cupMilk);
    f("dropMilk", dropMilk);
    f("_prefabTrue", _prefabTrue);
    f("_prefabFalse", _prefabFalse);
  }
  void check(vx::ComponentCheck& c) const override;
  void onTriggerEnter2D(vx::Collider2D& other) override;
};
