/*
 * Spawns the failure at the pointer, not at the fan or the tool, when a body with either tag
 * enters. It keeps no state, so each entry is judged afresh.
 */
#include "levels/fan/TrigN.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(TrigN);

void TrigN::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void TrigN::onTriggerEnter2D(vx::Collider2D& other) {
  const std::string& tag = other.gameObject().tag();
  if (tag == "hammer" || tag == "lentern") levels::spawnAtPointer(*this, _prefabFalse);
}
