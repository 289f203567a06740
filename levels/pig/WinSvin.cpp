/*
 * Drives the level through two shared statics. A trigger entry raises h, which arms the next floor
 * collision to burst the bank and reveal the coins; their presses raise win, which update polls.
 * MovePig reads h as well, so the flag also silences its failures.
 */
#include "levels/pig/WinSvin.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"
#include "levels/shared/MovementObject.h"

VX_REGISTER_COMPONENT(WinSvin);

vx::Static<int> WinSvin::win{"WinSvin.win", 0};
vx::Static<bool> WinSvin::h{"WinSvin.h", false};

void WinSvin::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  const std::string level = levels::levelOf(gameObject());
  if (!_spriteRenderer.rawBase()) c.error("_spriteRenderer", level + ": not set");
  const std::pair<const char*, const vx::ObjRef*> groups[] = {
      {"m1", &m1}, {"m2", &m2}, {"m3", &m3}};
  for (auto& [name, r] : groups)
    if (!r->raw()) c.error(name, level + ": not set");
}

void WinSvin::start() {
  // Statics are shared by all instances and outlive them, so without this reset a leftover count
  // such as 9 would win on the first update.
  win = 0;
  h = false;
}

void WinSvin::onTriggerEnter2D(vx::Collider2D& other) {
  if (other.gameObject().tag() == "Finish") h = true;
}

void WinSvin::onCollisionEnter2D(const vx::Collision2D& collision) {
  // The null test must come before the tag is read. h stays true after the burst.
  if (!collision.gameObject || collision.gameObject->tag() != "Respawn" || !h) return;
  for (const vx::ObjRef* group : {&m1, &m2, &m3})
    if (vx::GameObject* g = group->get()) g->setActive(true);
  if (vx::SpriteRenderer* r = _spriteRenderer.get()) r->picture = Boom;
  // What makes it a thing to drag and to hit goes; the pieces stay where they fell.
  if (auto* c = getComponent<vx::Collider2D>()) engine().destroy(c);
  // This component is not among those removed, so its update goes on counting coins after the
  // burst.
  if (auto* b = getComponent<vx::Rigidbody2D>()) engine().destroy(b);
  if (auto* m = getComponent<MovementObject>()) engine().destroy(m);
}

void WinSvin::update() {
  // Compares with "less than" so that a count jumping from 6 to 8 between updates still wins; t
  // stops later coins from winning again.
  if (win < 7 || t) return;
  levels::spawnAtPointer(*this, _prefabTrue);
  t = true;
}
