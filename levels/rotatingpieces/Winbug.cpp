/*
 * Polls the tiles' trueAngle flags until they allow a win, then latches t so the marker is spawned
 * once.
 */
#include "levels/rotatingpieces/Winbug.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(Winbug);

void Winbug::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void Winbug::update() {
  if (t) return;
  for (const vx::CompRef<ObjectRotation>& piece : objectRotation.items) {
    const ObjectRotation* p = piece.get();
    // An empty reference is passed over and does not hold back the win.
    if (p && !p->trueAngle) return;
  }
  levels::spawnAt(*this, _prefabTrue, {0, 0, 0});
  t = true;
}
