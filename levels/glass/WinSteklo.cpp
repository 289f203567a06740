/*
 * Handles a collision in three stages: it changes the pane's look and turn, signals the win, and
 * strips the ball of its moving parts. `t` limits the signal to the first strike and is also what
 * NneVerno reads to go quiet, so it must stay set after the win.
 */
#include "levels/glass/WinSteklo.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"
#include "levels/shared/MoveGlass.h"

VX_REGISTER_COMPONENT(WinSteklo);

void WinSteklo::fields(vx::FieldVisitor& f) {
  f("glass", glass);
  f("glassTranform", glassTranform);
  f("crashGlass", crashGlass);
  f("_prefabTrue", _prefabTrue);
  f("audioSource", audioSource);
}

void WinSteklo::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  if (!glass.rawBase()) c.error("glass", levels::levelOf(gameObject()) + ": no pane to break");
}

void WinSteklo::onCollisionEnter2D(const vx::Collision2D& collision) {
  vx::GameObject* ball = collision.gameObject;
  if (!ball || ball->tag() != "7") return;
  // Picture and turn lie outside the `t` test, so a later ball 7 sets them again.
  if (vx::SpriteRenderer* pane = glass.get()) pane->picture = crashGlass;
  if (vx::GameObject* placement = glassTranform.get()) placement->setRotation(0);
  if (!t) {
    if (vx::AudioSource* a = audioSource.get()) a->play();
    levels::spawnAt(*this, _prefabTrue, {0, 0, 0});
    t = true;
  }
  vx::Engine& e = engine();
  // Each part is looked up separately, so a ball lacking one still loses the others.
  if (auto* tilt = ball->getComponent<MoveGlass>()) e.destroy(tilt);
  if (auto* body = ball->getComponent<vx::Rigidbody2D>()) e.destroy(body);
  if (auto* shape = ball->getComponent<vx::Collider2D>()) e.destroy(shape);
}
