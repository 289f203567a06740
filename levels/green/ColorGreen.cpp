/*
 * Swaps a sprite to its green picture when something tagged "Yellow" enters the trigger, and
 * destroys the object `game` refers to.
 */
#include "levels/green/ColorGreen.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"

VX_REGISTER_COMPONENT(ColorGreen);

void ColorGreen::check(vx::ComponentCheck& c) const {
  std::string level = levels::levelOf(gameObject());
  if (Green.name.empty()) c.error("Green", level + ": not set, the object could not turn green");
  if (!spriteRenderer.rawBase())
    c.error("spriteRenderer", level + ": not set, the object could not turn green");
}

// Tells whether the ColorGreen on `o` uses the given renderer and green picture. An object without
// a ColorGreen has nothing to disagree with and passes; otherwise both must match, so the same
// picture on another renderer gives false.
bool ColorGreen::sameGreen(const vx::GameObject& o, const vx::CompRef<vx::SpriteRenderer>& renderer,
                           const vx::Picture& green) {
  const ColorGreen* colour = o.getComponent<ColorGreen>();
  return !colour ||
         (colour->Green == green && colour->spriteRenderer.rawBase() == renderer.rawBase());
}

void ColorGreen::onTriggerEnter2D(vx::Collider2D& other) {
  if (other.gameObject().tag() != "Yellow") return;
  if (vx::SpriteRenderer* picture = spriteRenderer.get()) picture->picture = Green;
  engine().destroy(game.get());
}
