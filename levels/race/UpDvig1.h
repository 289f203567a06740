// The gas pedal of the race: while a finger is on it (from "OnTouchDown" until "OnTouchUp" or
// "OnTouchExit", the touch dispatcher's messages) the player's car drives toward the end of
// its road.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class UpDvig1 : public vx::Component {
  VX_COMPONENT(UpDvig1)
 public:
  vx::ObjRef car;
  bool Key = false;
  vx::CompRef<vx::AudioSource> _audioSource;

  void fields(vx::FieldVisitor& f) override {
    f("car", car);
    f("_audioSource", _audioSource);
  }
  void check(vx::ComponentCheck& c) const override;
  const vx::MethodList& methods() const override;
  void update() override;

  void OnTouchDown();
  void OnTouchUp();
  void OnTouchExit();
};
