// The stuck window that opens on the second tap: the first tap only creaks (its sound), the
// second shows the open window, creaks again and spawns the success marker at (38, -38). Later
// taps do nothing.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class Windows : public vx::Component {
  VX_COMPONENT(Windows)
 public:
  vx::ObjRef _window;
  vx::ObjRef _prefabTrue;
  vx::CompRef<vx::AudioSource> _audioSource;
  int click = 0;

  void fields(vx::FieldVisitor& f) override {
    f("_window", _window);
    f("_prefabTrue", _prefabTrue);
    f("_audioSource", _audioSource);
  }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
