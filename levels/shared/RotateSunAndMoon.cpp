#include "levels/shared/RotateSunAndMoon.h"

#include "engine/core/object.h"
#include "levels/common/angles.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(RotateSunAndMoon);

void RotateSunAndMoon::onPointerDown() {
  Key = true;
}
void RotateSunAndMoon::onPointerUp() {
  Key = false;
}

void RotateSunAndMoon::update() {
  if (!Key) return;
  float a = levels::angleToward(gameObject().position(), levels::pointerWorld(engine()));
  gameObject().setRotation(a - 90);
}
