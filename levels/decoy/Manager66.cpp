/*
 * Turns trigger entries and exits into the isWin flag, and each release into a success or failure
 * at the pointer according to that flag. The callbacks only record; nothing is spawned until
 * onPointerUp() reads the flag, so an entry has to be reported before the release to count.
 */
#include "levels/decoy/Manager66.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(Manager66);

void Manager66::fields(vx::FieldVisitor& f) {
  f("_prefabFalse", _prefabFalse);
  f("_prefabTrue", _prefabTrue);
  f("coordinates", coordinates);
}

void Manager66::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  for (size_t k = 0; k < coordinates.size(); ++k)
    if (!coordinates.items[k].rawBase())
      c.error("coordinates",
              levels::levelOf(gameObject()) + ": entry " + std::to_string(k) + " is not set");
}

bool Manager66::anyDecoyMoved() const {
  // Entries that resolve to null are skipped, so an unset decoy does not block the win.
  for (auto& d : coordinates.items)
    if (NoWin66* n = d.get(); n && n->isMoved) return true;
  return false;
}

void Manager66::onTriggerEnter2D(vx::Collider2D& other) {
  if (other.gameObject().tag() != "Finish" || anyDecoyMoved()) return;
  isWin = true;
}

void Manager66::onTriggerExit2D(vx::Collider2D& other) {
  if (other.gameObject().tag() != "Finish" || anyDecoyMoved()) return;
  isWin = false;
}

void Manager66::onPointerUp() {
  // Once the success is out, later releases spawn nothing, not even a failure.
  if (t) return;
  if (!isWin) {
    levels::spawnAtPointer(*this, _prefabFalse);
    return;
  }
  levels::spawnAtPointer(*this, _prefabTrue);
  t = true;
}
