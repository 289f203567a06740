// A snowflake that melts under a finger. A press on it, and also the pointer entering it
// (a pointer merely passing over starts it melting), starts a wait of `TimeSnow` seconds
// (scaled time), after which the flake shows `_drop`. Leaving it or letting go stops every
// wait: a flake let go too early stays a flake, and the next hold waits the full time again.
//
// A drop that lies in the area of a collider tagged "Glass" falls in: it plays the drop sound,
// tells the glass and removes itself. The removal waits for the end of the frame while the
// overlap is reported at every physics step (and once per collider), so the drop latches at
// its first count: one drop is one drop.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"
#include "levels/snow/WinSnow.h"

class MeltingSnowflakesOne : public vx::Component {
  VX_COMPONENT(MeltingSnowflakesOne)
 public:
  vx::CompRef<vx::SpriteRenderer> _spriteRenderer;
  vx::Picture _drop;
  vx::CompRef<vx::AudioSource> _audioSource;
  vx::CompRef<WinSnow> winSnow;
  float TimeSnow = 1.5f;

  void fields(vx::FieldVisitor& f) override {
    f("_spriteRenderer", _spriteRenderer);
    f("_drop", _drop);
    f("_audioSource", _audioSource);
    f("winSnow", winSnow);
    f("TimeSnow", TimeSnow);
  }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
  void onPointerEnter() override;
  void onPointerUp() override;
  void onPointerExit() override;
  void onTriggerStay2D(vx::Collider2D& other) override;

 private:
  bool melted() const;
  vx::Routine melt();
  bool poured_ = false;  // counted into the glass; its removal is on its way
};
