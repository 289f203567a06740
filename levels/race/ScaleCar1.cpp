/*
 * Runs two sides of the race: update() moves the blue car, and the trigger decides the result by
 * the tag of what enters. The trigger and the delayed Res() share `won`.
 */
#include "levels/race/ScaleCar1.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/game_view.h"
#include "levels/common/pointer_world.h"
#include "levels/race/ContactFinger.h"
#include "levels/race/race_drive.h"

VX_REGISTER_COMPONENT(ScaleCar1);

void ScaleCar1::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  levels::requireGameView(c, *this, _game);
  if (!blueCar.raw()) c.error("blueCar", levels::levelOf(gameObject()) + ": not set");
}

const vx::MethodList& ScaleCar1::methods() const {
  static const vx::MethodList m{vx::method("Res", &ScaleCar1::Res)};
  return m;
}

void ScaleCar1::update() {
  if (!ContactFinger::Key || !levels::gameViewShown(_game)) return;
  levels::race::drive(blueCar.get(), {50, -0.89f, 0}, 1.6f, engine().time().deltaTime);
}

void ScaleCar1::onTriggerEnter2D(vx::Collider2D& other) {
  // Set by a win only, so after the blue car's failure the player's car can still win before Res()
  // runs.
  if (won) return;
  const std::string& tag = other.gameObject().tag();
  if (tag == "Car") {
    levels::spawnAt(*this, _prefabTrue, {25, -10, 0});
    won = true;
  } else if (tag == "Car2") {
    levels::spawnAt(*this, _prefabFalse, {-35, -10, 0});
    invoke("Res", 0.5f);
  }
}

void ScaleCar1::Res() {
  // Tested again here because a win may have come in the half second since the failure.
  if (!won) engine().loadScene("Game");
}
