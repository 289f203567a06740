/*
 * Trigger events drive the lamp and the result. Both handlers look only at the tag "-", and `t`
 * guards entry but not exit.
 */
#include "levels/lamppower/MovementPotate.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(MovementPotate);

void MovementPotate::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  if (!_lamp.rawBase()) c.error("_lamp", "is not set: nothing would light up");
}

void MovementPotate::onTriggerEnter2D(vx::Collider2D& other) {
  // After the success, wire put back in stops here, so it neither spawns a second marker nor
  // relights the lamp.
  if (t || other.gameObject().tag() != "-") return;
  if (vx::SpriteRenderer* lamp = _lamp.get()) lamp->picture = _on;
  levels::spawnAtPointer(*this, _prefabTrue);
  t = true;
}

void MovementPotate::onTriggerExit2D(vx::Collider2D& other) {
  if (other.gameObject().tag() != "-") return;
  if (vx::SpriteRenderer* lamp = _lamp.get()) lamp->picture = _off;
}
