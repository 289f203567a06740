#include "levels/answers/ButtNit.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(ButtNit);

void ButtNit::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void ButtNit::onPointerDown() {
  if (vx::AudioSource* a = audioSource.get()) a->play();
  levels::wrongAnswer(*this, _prefabFalse);
}
