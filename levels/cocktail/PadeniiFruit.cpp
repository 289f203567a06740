/*
 * Adds up frame time while the game view is shown and drops two fruits in turn, with t recording
 * which is due.
 */
#include "levels/cocktail/PadeniiFruit.h"

#include "engine/core/engine.h"
#include "levels/common/content_checks.h"
#include "levels/common/game_view.h"

VX_REGISTER_COMPONENT(PadeniiFruit);

void PadeniiFruit::fields(vx::FieldVisitor& f) {
  f("fruitRed", fruitRed);
  f("fruitBlue", fruitBlue);
  f("_game", _game);
}

void PadeniiFruit::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "fruitRed", fruitRed);
  levels::requireTemplate(c, *this, "fruitBlue", fruitBlue);
  levels::requireGameView(c, *this, _game);
}

void PadeniiFruit::drop(const vx::ObjRef& fruit) {
  vx::GameObject* tmpl = fruit.get();
  if (!tmpl) return;
  vx::Engine& e = engine();
  // Drops come about three seconds apart, so a copy is still present when the next appears.
  e.destroy(e.instantiate(*tmpl, &gameObject()), 5);
}

void PadeniiFruit::update() {
  if (!levels::gameViewShown(_game)) return;
  sec += engine().time().deltaTime;
  // Without t, a red fruit would drop on every frame between 3 and 6 seconds.
  if (sec >= 3 && sec < 6 && !t) {
    drop(fruitRed);
    t = true;
  }
  if (sec >= 6 && t) {
    drop(fruitBlue);
    sec = 0;
    t = false;
  }
}
