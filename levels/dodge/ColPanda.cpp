/*
 * Sums frame time while the game view shows and spawns the success once the sum reaches ten. A hit
 * spawns the failure and schedules Inv() by name, but leaves the sum running, so a win can still
 * come before the reload.
 */
#include "levels/dodge/ColPanda.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/time/time.h"
#include "levels/common/content_checks.h"
#include "levels/common/game_view.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(ColPanda);

void ColPanda::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  levels::requireGameView(c, *this, _game);
}

const vx::MethodList& ColPanda::methods() const {
  // The name must match the string that onTriggerEnter2D() passes to invoke().
  static const vx::MethodList m{vx::method("Inv", &ColPanda::Inv)};
  return m;
}

void ColPanda::update() {
  if (won || !levels::gameViewShown(_game)) return;
  if (sec >= 10) {
    levels::spawnAt(*this, _prefabTrue, {0, 0, 0});
    sec = 0;
    won = true;
  } else {
    sec += engine().time().deltaTime;
  }
}

void ColPanda::onTriggerEnter2D(vx::Collider2D& other) {
  if (won || !levels::gameViewShown(_game) || other.gameObject().tag() != "Respawn") return;
  levels::spawnAt(*this, _prefabFalse, {0, 0, 0});
  invoke("Inv", 0.5f);
}

void ColPanda::Inv() {
  // A hit at 9.8 seconds would reload at 10.3; the win at about 10 comes first and cancels it
  // here.
  if (won) return;
  engine().loadScene("Game");
}
