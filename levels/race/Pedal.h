// A pedal of the race: from the touch dispatcher's "OnTouchDown" (which plays its sound) until
// "OnTouchUp" or "OnTouchExit" (a finger sliding off), `Key` is true and every frame the
// player's car drives toward the pedal's end of the road at 1.5 road units a second.
// "OnTouchStay" changes nothing. UpDvig1 and BackDvij1 are the two pedals.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class Pedal : public vx::Component {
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

 protected:
  explicit Pedal(vx::Vec3 roadEnd) : roadEnd_(roadEnd) {}

 private:
  vx::Vec3 roadEnd_;  // local, on the car's road
};
