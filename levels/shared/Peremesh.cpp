/*
 * Each drag callback places the linked object straight from the pointer, so no hold flag is kept
 * here.
 */
#include "levels/shared/Peremesh.h"

#include <algorithm>

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(Peremesh);

void Peremesh::check(vx::ComponentCheck& c) const {
  if (!player.raw()) c.error("player", levels::levelOf(gameObject()) + ": not set");
}

void Peremesh::onPointerDrag() {
  vx::GameObject* p = player.get();
  if (!p) return;
  // A pointer at x 60 gives 37, and one at -80 gives -37.
  float x = std::clamp(levels::pointerWorld(engine()).x, -37.0f, 37.0f);
  p->setPosition({x, p->position().y, 0});
}
