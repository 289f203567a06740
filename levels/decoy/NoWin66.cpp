/*
 * Compares the local position at each release with the one stored by start(), and spawns the
 * failure whether or not the decoy moved.
 */
#include "levels/decoy/NoWin66.h"

#include "engine/core/object.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(NoWin66);

void NoWin66::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void NoWin66::start() {
  startPosition = gameObject().localPosition();
}

void NoWin66::onPointerUp() {
  vx::Vec3 p = gameObject().localPosition();
  float dx = p.x - startPosition.x, dy = p.y - startPosition.y, dz = p.z - startPosition.z;
  // Nothing here clears the flag, so dragging the decoy back does not help. A shift of 0.001 gives
  // 0.000001, far above the limit.
  if (dx * dx + dy * dy + dz * dz >= kMovedSq) isMoved = true;
  levels::spawnAtPointer(*this, _prefabFalse);
}
