/*
 * Switches the fan's animation and sound together on each call. The click flag alone decides the
 * direction; the actual state of the animator or the sound is not consulted, so both should be
 * running while it is false.
 */
#include "levels/fan/Ventel.h"

#include "engine/content/issues.h"
#include "levels/common/content_checks.h"

VX_REGISTER_COMPONENT(Ventel);

const vx::MethodList& Ventel::methods() const {
  static const vx::MethodList m{vx::method("ButtonOnOff", &Ventel::ButtonOnOff)};
  return m;
}

void Ventel::check(vx::ComponentCheck& c) const {
  std::string level = levels::levelOf(gameObject());
  if (!_animator.rawBase()) c.error("_animator", level + ": not set (the fan's animation)");
  if (!_audioSource.rawBase()) c.error("_audioSource", level + ": not set (the fan's sound)");
}

void Ventel::ButtonOnOff() {
  // Either reference may be null: the other part still switches and click still flips.
  vx::Animator* spin = _animator.get();
  vx::AudioSource* hum = _audioSource.get();
  if (!click) {
    if (spin) spin->setEnabled(false);
    click = true;
    if (hum) hum->stop();
  } else {
    if (spin) spin->setEnabled(true);
    if (hum) hum->play();
    click = false;
  }
}
