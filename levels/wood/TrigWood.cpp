/*
 * Swaps two scene objects and spawns a template when a collider tagged "Wood" enters; the content
 * check looks at the three references this needs.
 */
#include "levels/wood/TrigWood.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(TrigWood);

void TrigWood::check(vx::ComponentCheck& c) const {
  std::string level = levels::levelOf(gameObject());
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  if (!wood.raw()) c.error("wood", level + ": not set (the fire shown when the wood arrives)");
  if (!wood1.raw()) c.error("wood1", level + ": not set (the cold hearth hidden then)");
}

void TrigWood::onTriggerEnter2D(vx::Collider2D& other) {
  if (other.gameObject().tag() != "Wood") return;
  // Each object is tested on its own, so a missing one skips only its step and the marker is still
  // spawned.
  if (vx::GameObject* cold = wood1.get()) cold->setActive(false);
  if (vx::GameObject* fire = wood.get()) fire->setActive(true);
  levels::spawnAt(*this, _prefabTrue, {0, 0, 0});
}
