/*
 * Settles the comet level: three shared flags lead to a win, a tagged trigger hit to a restart.
 * GoalArea subclasses hand out references to the flags, and update() polls them each frame. The
 * win sets t, which stops both a second success and any later crash.
 */
#include "levels/comet/StolknovenieSPlanet.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(StolknovenieSPlanet);

vx::Static<bool> StolknovenieSPlanet::k1{"StolknovenieSPlanet.k1", false};
vx::Static<bool> StolknovenieSPlanet::k2{"StolknovenieSPlanet.k2", false};
vx::Static<bool> StolknovenieSPlanet::k3{"StolknovenieSPlanet.k3", false};

const vx::MethodList& StolknovenieSPlanet::methods() const {
  static const vx::MethodList m{vx::method("Res", &StolknovenieSPlanet::Res)};
  return m;
}

void StolknovenieSPlanet::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  if (object() && !gameObject().child(0))
    c.error("", levels::levelOf(gameObject()) +
                    ": the planet needs a first child, where a crash is marked");
}

void StolknovenieSPlanet::awake() {
  // Flags left true by an earlier load would otherwise satisfy update() at once.
  k1 = false;
  k2 = false;
  k3 = false;
}

void StolknovenieSPlanet::update() {
  if (t || !k1 || !k2 || !k3) return;
  levels::spawnAt(*this, _prefabTrue, {0.12f, 3.33f, 0});
  t = true;
}

void StolknovenieSPlanet::onTriggerEnter2D(vx::Collider2D& other) {
  if (t || other.gameObject().tag() != "Cumeta") return;
  // The child's depth is kept, unlike in spawnAt: a planet at (-15, 20, 0) with its child offset
  // by (0, -8, 3) marks (-15, 12, 3).
  const vx::GameObject* crash = gameObject().child(0);
  const vx::Vec3 at = crash ? crash->position() : gameObject().position();
  instantiate(_prefabFalse, at);
  invoke("Res", 0.5f);
}

void StolknovenieSPlanet::Res() {
  engine().loadScene("Game");
}
