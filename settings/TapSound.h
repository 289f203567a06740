// Clicks on every press, anywhere on the screen and whether or not it hits anything, and puts
// the game's clock back to normal speed: the usual way out of the pause an advert between
// levels starts. It sits on an object that starts with the scene.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class TapSound : public vx::Component {
  VX_COMPONENT(TapSound)
 public:
  vx::CompRef<vx::AudioSource> _audioSource;

  void fields(vx::FieldVisitor& f) override { f("_audioSource", _audioSource); }
  void check(vx::ComponentCheck& c) const override;
  void update() override;
};
