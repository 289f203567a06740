// On the success template: sounds the success where the player acted and, half a second later,
// ends the level through the level controller's win callback. The copy then removes itself.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class PrefabTrueManager : public vx::Component {
  VX_COMPONENT(PrefabTrueManager)
 public:
  vx::CompRef<vx::AudioSource> _audioSource;

  void fields(vx::FieldVisitor& f) override { f("_audioSource", _audioSource); }
  const vx::MethodList& methods() const override;
  void start() override;
  void Z();
};
