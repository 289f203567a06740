/*
 * Spawns the success at the origin once every slot of isEnter2D is true, and a failure there for
 * repeated entries of bodies tagged "no". The two outcomes are independent: a failure does not
 * stop update() from winning later.
 */
#include "levels/figures/CreatePrefabFalseLevel.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(CreatePrefabFalseLevel);

vx::StaticValue<std::array<bool, CreatePrefabFalseLevel::kSlots>> CreatePrefabFalseLevel::isEnter2D{
    "CreatePrefabFalseLevel.isEnter2D", {}};

void CreatePrefabFalseLevel::fields(vx::FieldVisitor& f) {
  f("_prefabFalse", _prefabFalse);
  f("_prefabTrue", _prefabTrue);
}

void CreatePrefabFalseLevel::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
}

void CreatePrefabFalseLevel::start() {
  // The slots are static and outlive a single component, so they are cleared here; values left
  // from an earlier run could otherwise win at once.
  isEnter2D.ref().fill(false);
  t = false;
}

void CreatePrefabFalseLevel::update() {
  if (t) return;
  // One false slot is enough to wait: all must be true in the same frame.
  for (bool in : isEnter2D.get())
    if (!in) return;
  levels::spawnAt(*this, _prefabTrue, {0, 0, 0});
  t = true;
}

void CreatePrefabFalseLevel::onTriggerEnter2D(vx::Collider2D& other) {
  if (other.gameObject().tag() != "no") return;
  // Starting from 0, the first entry only sets the mark; a second without an exit between them
  // fails. Enter, exit, enter spawns nothing.
  if (numberCollision == 1) levels::spawnAt(*this, _prefabFalse, {0, 0, 0});
  numberCollision = 1;
}

void CreatePrefabFalseLevel::onTriggerExit2D(vx::Collider2D& other) {
  if (other.gameObject().tag() == "no") numberCollision = 0;
}
