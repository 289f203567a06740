/*
 * Looks up the entering collider's tag in the list fixed at construction and answers a match with
 * a failure marker.
 */
#include "levels/shared/ForbiddenEntry.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

void ForbiddenEntry::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void ForbiddenEntry::onTriggerEnter2D(vx::Collider2D& other) {
  const std::string& tag = other.gameObject().tag();
  // Tags must match whole and in case; an empty list forbids nothing.
  if (std::find(tags_.begin(), tags_.end(), tag) != tags_.end())
    levels::wrongAnswer(*this, _prefabFalse);
}
