/*
 * Polls the sockets' shared count at each physics step and spawns the success marker once.
 */
#include "levels/chair/WinStul.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(WinStul);

vx::Static<int> WinStul::compound("WinStul.compound", 0);

void WinStul::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void WinStul::start() {
  compound = 0;
}

void WinStul::fixedUpdate() {
  // With t set, a count going 4, 3, 4 spawns nothing more.
  if (compound.get() != 4 || t) return;
  levels::spawnAt(*this, _prefabTrue, {0, 0, 0});
  t = true;
}
