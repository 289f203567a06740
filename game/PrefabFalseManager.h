// On the failure template: sounds the wrong try, vibrates when vibration is on, and goes away
// after half a second. It changes nothing else.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class PrefabFalseManager : public vx::Component {
  VX_COMPONENT(PrefabFalseManager)
 public:
  vx::CompRef<vx::AudioSource> _audioSource;

  void fields(vx::FieldVisitor& f) override { f("_audioSource", _audioSource); }
  void start() override;
};
