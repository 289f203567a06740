#include "levels/shared/RotateLogka.h"

#include "engine/core/object.h"
#include "levels/common/angles.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(RotateLogka);

void RotateLogka::onPointerDown() {
  Key = true;
}
void RotateLogka::onPointerUp() {
  Key = false;
}

void RotateLogka::update() {
  if (!Key) return;
  float a = levels::angleToward(gameObject().position(), levels::pointerWorld(engine()));
  gameObject().setRotation(a - 90);
}
