/*
 * A press only sets `i`; update() does the turning and the single spawn, which `isWin` guards.
 */
#include "levels/sign/MovementMultiplication.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "levels/common/angles.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(MovementMultiplication);

void MovementMultiplication::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void MovementMultiplication::onPointerDown() {
  if (i == 0) i = 1;
}

void MovementMultiplication::update() {
  if (i != 1) return;
  vx::GameObject& sign = gameObject();
  // At 1/60 s the share is 3.2 / 60, so the first step from 0 is 2.4 degrees. A frame time of 0
  // turns nothing, yet the spawn below still happens.
  sign.setRotation(levels::easeTurnToward(sign.rotation(), 45, 3.2f * engine().time().deltaTime));
  if (!isWin) {
    levels::spawnAt(*this, _prefabTrue, {0, -10, 0});
    isWin = true;
  }
}
