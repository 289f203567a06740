/*
 * Trigger events keep `dinozavr` and the drag in opposite states, and a press reads `dinozavr` to
 * choose between failure and success. The static `t` is shared with NWin.
 */
#include "levels/lantern/WinEags.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"
#include "levels/shared/MovementObject.h"

VX_REGISTER_COMPONENT(WinEags);

vx::Static<bool> WinEags::t{"WinEags.t", false};

void WinEags::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

// Without this, a reload after a success would ignore every press on the dinosaur.
void WinEags::awake() {
  t = false;
}

void WinEags::setDrag(bool on) {
  if (auto* drag = gameObject().getComponent<MovementObject>()) drag->setEnabled(on);
}

void WinEags::onTriggerEnter2D(vx::Collider2D& other) {
  if (other.gameObject().tag() != "lentern") return;
  setDrag(false);
  dinozavr = true;
}

void WinEags::onTriggerExit2D(vx::Collider2D& other) {
  if (other.gameObject().tag() != "lentern") return;
  setDrag(true);
  dinozavr = false;
}

void WinEags::onPointerDown() {
  // Tested before the light, so after the success a press in the dark is no failure either.
  if (t) return;
  if (!dinozavr) {
    levels::wrongAnswer(*this, _prefabFalse);
    return;
  }
  levels::spawnAtPointer(*this, _prefabTrue);
  t = true;
}
