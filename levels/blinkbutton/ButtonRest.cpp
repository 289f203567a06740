/*
 * Runs two separate clocks each frame, one toward the win and one for the blink. A press restarts
 * the first and queues `Inv` with a delay. The `won` flag joins the two paths: once the clock sets
 * it, presses only change the picture and a pending `Inv` returns without reloading.
 */
#include "levels/blinkbutton/ButtonRest.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "levels/common/content_checks.h"
#include "levels/common/game_view.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(ButtonRest);

void ButtonRest::fields(vx::FieldVisitor& f) {
  f("b1", b1);
  f("b2", b2);
  f("spriteRenderer", spriteRenderer);
  f("_prefabFalse", _prefabFalse);
  f("_prefabTrue", _prefabTrue);
  f("_game", _game);
}

const vx::MethodList& ButtonRest::methods() const {
  // onPointerDown queues the call by this same string, so change both together.
  static const vx::MethodList m{vx::method("Inv", &ButtonRest::Inv)};
  return m;
}

void ButtonRest::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  levels::requireGameView(c, *this, _game);
  if (!spriteRenderer.rawBase())
    c.error("spriteRenderer", levels::levelOf(gameObject()) + ": the button has no renderer");
}

void ButtonRest::show(const vx::Picture& p) {
  if (vx::SpriteRenderer* r = spriteRenderer.get()) r->picture = p;
}

void ButtonRest::onPointerDown() {
  show(b2);
  if (won) return;
  sec = 0;
  levels::spawnAtPointer(*this, _prefabFalse);
  invoke("Inv", 0.4f);
}

void ButtonRest::onPointerUp() {
  show(b1);
}

void ButtonRest::update() {
  if (!levels::gameViewShown(_game)) return;
  float dt = engine().time().deltaTime;
  // A press resets `sec` but not `sec1`, so the blink keeps its rhythm and can change the picture
  // during a hold.
  sec += dt;
  sec1 += dt;
  if (sec >= 10) {
    levels::spawnAt(*this, _prefabTrue, {0, 0, 0});
    sec = 0;
    won = true;
  }
  // At 1.5 the button is lit, at 2 it rests and the clock restarts. Up to 1 neither branch runs,
  // so the last picture stays.
  if (sec1 >= 2) {
    show(b1);
    sec1 = 0;
  } else if (sec1 > 1) {
    show(b2);
  }
}

void ButtonRest::Inv() {
  if (won) return;
  engine().loadScene("Game");
}
