/*
 * Compares the tag of whatever enters its trigger with two names and keeps no state, so the same
 * object counts again on each new entry.
 */
#include "levels/lamppower/NoFaik.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(NoFaik);

void NoFaik::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void NoFaik::onTriggerEnter2D(vx::Collider2D& other) {
  const std::string& tag = other.gameObject().tag();
  if (tag == "Battery" || tag == "Keych") levels::wrongAnswer(*this, _prefabFalse);
}
