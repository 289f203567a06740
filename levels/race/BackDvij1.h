// The reverse pedal of the race: while a finger is on it the player's car backs toward the
// start of its road. A car that backs off the left edge (world x below -50) is put back on the
// start line and the try fails; the level goes on.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class BackDvij1 : public vx::Component {
  VX_COMPONENT(BackDvij1)
 public:
  vx::ObjRef car;
  bool Key = false;
  vx::ObjRef _prefabFalse;
  vx::CompRef<vx::AudioSource> _audioSource;

  void fields(vx::FieldVisitor& f) override {
    f("car", car);
    f("_prefabFalse", _prefabFalse);
    f("_audioSource", _audioSource);
  }
  void check(vx::ComponentCheck& c) const override;
  const vx::MethodList& methods() const override;
  void update() override;

  void OnTouchDown();
  void OnTouchUp();
  void OnTouchExit();
};
