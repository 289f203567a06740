/*
 * The first press sets `isClicked`, which lets update() turn the figure; the second may win before
 * the turn ends.
 */
#include "levels/infinity/RotateInInfinite.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "levels/common/angles.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(RotateInInfinite);

void RotateInInfinite::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void RotateInInfinite::onPointerDown() {
  // Tested before the flag is set below, so the first press cannot win.
  if (isClicked && !t) {
    levels::spawnAtPointer(*this, _prefabTrue);
    t = true;
  }
  isClicked = true;
}

void RotateInInfinite::update() {
  if (!isClicked) return;
  // At 1/60 s the step is about 0.053, or 4.8 degrees from 0.
  float step = 3.2f * engine().time().deltaTime;
  gameObject().setRotation(levels::easeTurnToward(gameObject().rotation(), target, step));
}
