/*
 * Reads the two button flags on each update and, when both are set, spawns the success at the
 * origin and sets t. That flag blocks further wins here and silences failures in TouchButton and
 * N.
 */
#include "levels/twofingers/WinTuch.h"

#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(WinTuch);

vx::Static<bool> WinTuch::touch1{"WinTuch.touch1", false};
vx::Static<bool> WinTuch::touch2{"WinTuch.touch2", false};
vx::Static<bool> WinTuch::t{"WinTuch.t", false};

void WinTuch::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void WinTuch::awake() {
  t = false;
  touch1 = false;
  touch2 = false;
}

void WinTuch::update() {
  if (t || !touch1 || !touch2) return;
  levels::spawnAt(*this, _prefabTrue, {0, 0, 0});
  t = true;
}
