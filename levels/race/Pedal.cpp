/*
 * Touch messages switch `Key` and update() does the moving, so a single press drives on until a
 * release message arrives.
 */
#include "levels/race/Pedal.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "levels/common/content_checks.h"
#include "levels/race/race_drive.h"

void Pedal::check(vx::ComponentCheck& c) const {
  if (!car.raw()) c.error("car", levels::levelOf(gameObject()) + ": not set");
}

const vx::MethodList& Pedal::methods() const {
  static const vx::MethodList m{vx::method("OnTouchDown", &Pedal::OnTouchDown),
                                vx::method("OnTouchUp", &Pedal::OnTouchUp),
                                vx::method("OnTouchExit", &Pedal::OnTouchExit)};
  return m;
}

void Pedal::OnTouchDown() {
  Key = true;
  if (vx::AudioSource* a = _audioSource.get()) a->play();
}
void Pedal::OnTouchUp() {
  Key = false;
}
void Pedal::OnTouchExit() {
  Key = false;
}

void Pedal::update() {
  // Scaling by deltaTime keeps the speed independent of frame rate: a 0.02 s frame moves the car
  // 1.5 * 0.02 = 0.03 local units.
  if (Key) levels::race::drive(car.get(), roadEnd_, 1.5f, engine().time().deltaTime);
}
