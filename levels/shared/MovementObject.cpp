/*
 * Press and release set Key, which update reads each frame.
 */
#include "levels/shared/MovementObject.h"

#include "engine/core/object.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(MovementObject);

void MovementObject::onEnable() {
  Key = false;
}
void MovementObject::onPointerDown() {
  Key = true;
}
void MovementObject::onPointerUp() {
  Key = false;
}

void MovementObject::update() {
  vx::Vec3 p = levels::pointerWorld(engine());
  // Depth is reset too: (0, -42, 4) dragged to (10, -40) ends at z 0.
  if (Key) gameObject().setPosition({p.x, p.y, 0});
}
