/*
 * Counts trigger entries by objects tagged "HandL" and spawns the success when the count reaches
 * five.
 */
#include "levels/warmhands/HandTeplo.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(HandTeplo);

void HandTeplo::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void HandTeplo::onTriggerEnter2D(vx::Collider2D& other) {
  if (other.gameObject().tag() != "HandL") return;
  // Testing for equality makes the win single: the sixth entry raises i to 6, which no longer
  // matches.
  if (++i == 5) levels::spawnAtPointer(*this, _prefabTrue);
}
