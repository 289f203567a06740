#include "levels/glass/MoveMolot.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(MoveMolot);

void MoveMolot::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
}

void MoveMolot::onTriggerEnter2D(vx::Collider2D& other) {
  static const char* const balls[] = {"1", "2", "3", "4", "5", "7"};
  const std::string& tag = other.gameObject().tag();
  for (const char* b : balls)
    if (tag == b) {
      levels::spawnAtPointer(*this, _prefabFalse);
      return;
    }
}
