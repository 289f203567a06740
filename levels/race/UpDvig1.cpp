#include "levels/race/UpDvig1.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "levels/common/content_checks.h"
#include "levels/race/race_drive.h"

VX_REGISTER_COMPONENT(UpDvig1);

void UpDvig1::check(vx::ComponentCheck& c) const {
  if (!car.raw()) c.error("car", levels::levelOf(gameObject()) + ": not set");
}

const vx::MethodList& UpDvig1::methods() const {
  static const vx::MethodList m{vx::method("OnTouchDown", &UpDvig1::OnTouchDown),
                                vx::method("OnTouchUp", &UpDvig1::OnTouchUp),
                                vx::method("OnTouchExit", &UpDvig1::OnTouchExit)};
  return m;
}

void UpDvig1::OnTouchDown() {
  Key = true;
  if (vx::AudioSource* a = _audioSource.get()) a->play();
}
void UpDvig1::OnTouchUp() {
  Key = false;
}
void UpDvig1::OnTouchExit() {
  Key = false;
}

void UpDvig1::update() {
  if (Key) levels::race::drive(car.get(), {50, -0.89f, 0}, 1.5f, engine().time().deltaTime);
}
