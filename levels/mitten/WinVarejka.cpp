/*
 * Watches one object each frame and latches a flag once it is off or gone; the flag then decides
 * how a released tap is answered.
 */
#include "levels/mitten/WinVarejka.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(WinVarejka);

void WinVarejka::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  if (!handWin.raw()) c.error("handWin", levels::levelOf(gameObject()) + ": not set");
}

void WinVarejka::update() {
  // A removed object counts as off.
  const vx::GameObject* h = handWin.get();
  // Nothing here clears winv, so one update that sees the object off is enough, even if it returns
  // later.
  if (!h || !h->activeSelf()) winv = true;
}

void WinVarejka::onPointerUp() {
  if (!winv)
    levels::wrongAnswer(*this, _prefabFalse);
  else
    levels::rightAnswer(*this, _prefabTrue, t);
}
