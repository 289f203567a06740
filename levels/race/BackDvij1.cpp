/*
 * Reuses the pedal's drive, then tests the edge, so a crossing car is put back in the same frame.
 */
#include "levels/race/BackDvij1.h"

#include "engine/core/object.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(BackDvij1);

void BackDvij1::check(vx::ComponentCheck& c) const {
  Pedal::check(c);
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void BackDvij1::update() {
  Pedal::update();
  vx::GameObject* c = car.get();
  // The edge is in world units, the reset in local ones.
  if (c && c->position().x < -50) {
    c->setLocalPosition({-3.24f, -1.94f, 0});
    levels::spawnAt(*this, _prefabFalse, {-35, -10, 0});
  }
}
