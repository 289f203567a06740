/*
 * Press and release only flip Key; update does the turning.
 */
#include "levels/shared/FacePointer.h"

#include "engine/core/object.h"
#include "levels/common/angles.h"
#include "levels/common/pointer_world.h"

void FacePointer::onPointerDown() {
  Key = true;
}
void FacePointer::onPointerUp() {
  Key = false;
}

void FacePointer::update() {
  if (!Key) return;
  float a = levels::angleToward(gameObject().position(), levels::pointerWorld(engine()));
  // A pointer straight above measures 90, so taking off 90 leaves turn 0.
  gameObject().setRotation(a - 90);
}
