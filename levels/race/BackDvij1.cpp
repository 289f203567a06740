#include "levels/race/BackDvij1.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"
#include "levels/race/race_drive.h"

VX_REGISTER_COMPONENT(BackDvij1);

void BackDvij1::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  if (!car.raw()) c.error("car", levels::levelOf(gameObject()) + ": not set");
}

const vx::MethodList& BackDvij1::methods() const {
  static const vx::MethodList m{vx::method("OnTouchDown", &BackDvij1::OnTouchDown),
                                vx::method("OnTouchUp", &BackDvij1::OnTouchUp),
                                vx::method("OnTouchExit", &BackDvij1::OnTouchExit)};
  return m;
}

void BackDvij1::OnTouchDown() {
  Key = true;
  if (vx::AudioSource* a = _audioSource.get()) a->play();
}
void BackDvij1::OnTouchUp() {
  Key = false;
}
void BackDvij1::OnTouchExit() {
  Key = false;
}

void BackDvij1::update() {
  vx::GameObject* c = car.get();
  if (!c) return;
  if (Key) levels::race::drive(c, {-100, -0.89f, 0}, 1.5f, engine().time().deltaTime);
  if (c->position().x < -50) {
    c->setLocalPosition({-3.24f, -1.94f, 0});
    levels::spawnAt(*this, _prefabFalse, {-35, -10, 0});
  }
}
