/*
 * Turns a tap or a ball's entry into a failure marker, and the entry also into a delayed scene
 * load. Each path asks the glass for its `t` flag afresh, so the glass never has to announce the
 * win.
 */
#include "levels/glass/NneVerno.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(NneVerno);

void NneVerno::fields(vx::FieldVisitor& f) {
  f("_prefabFalse", _prefabFalse);
  f("winSteklo", winSteklo);
}

const vx::MethodList& NneVerno::methods() const {
  // The delayed call is made by this name, so it must match the string given to invoke.
  static const vx::MethodList m{vx::method("Inv", &NneVerno::Inv)};
  return m;
}

void NneVerno::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  if (!winSteklo.rawBase())
    c.error("winSteklo", levels::levelOf(gameObject()) +
                             ": not set, so the vase would restart the level after its win");
}

// With no glass to ask, the level counts as not won.
bool NneVerno::won() const {
  const WinSteklo* w = winSteklo.get();
  return w && w->t;
}

void NneVerno::onPointerDown() {
  if (!won()) levels::spawnAtPointer(*this, _prefabFalse);
}

void NneVerno::onTriggerEnter2D(vx::Collider2D& other) {
  if (won() || other.gameObject().tag() != "3") return;
  levels::spawnAt(*this, _prefabFalse, {0, 0, 0});
  invoke("Inv", 0.5f);
}

void NneVerno::Inv() {
  // Asked again here because the win may come in the half second after the ball entered.
  if (won()) return;
  engine().loadScene("Game");
}
