/*
 * Turns the key's entry into an area tagged exactly "Door" into one win.
 */
#include "levels/key/MovementKey.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(MovementKey);

void MovementKey::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void MovementKey::onTriggerEnter2D(vx::Collider2D& other) {
  // Once `t` is set, dragging the key out and in again spawns nothing.
  if (t || other.gameObject().tag() != "Door") return;
  levels::spawnAtPointer(*this, _prefabTrue);
  t = true;
}
