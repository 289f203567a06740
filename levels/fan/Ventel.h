// The fan's switch. The fan starts spinning and humming, as the scene sets it; the first press
// of its switch stops the animation and the sound (`click` set), the next starts both again
// (`click` cleared), and so on. It never signals an outcome: with the blades still, the player
// can count them and tap the answer.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/render/animator.h"

class Ventel : public vx::Component {
  VX_COMPONENT(Ventel)
 public:
  vx::CompRef<vx::Animator> _animator;
  vx::CompRef<vx::AudioSource> _audioSource;
  bool click = false;  // switched off

  void fields(vx::FieldVisitor& f) override {
    f("_animator", _animator);
    f("_audioSource", _audioSource);
  }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;

  // Bound to the switch button's click.
  void ButtonOnOff();
};
