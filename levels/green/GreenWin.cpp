/*
 * The press is judged by comparing the renderer's current picture with `Green`, not by any message
 * from ColorGreen, so the content check requires both scripts to name the same renderer and
 * picture.
 */
#include "levels/green/GreenWin.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"
#include "levels/green/ColorGreen.h"

VX_REGISTER_COMPONENT(GreenWin);

void GreenWin::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  std::string level = levels::levelOf(gameObject());
  if (Green.name.empty()) c.error("Green", level + ": not set, the level could not be won");
  if (!spriteRenderer.rawBase())
    c.error("spriteRenderer", level + ": not set, the level could not be won");
  if (!ColorGreen::sameGreen(gameObject(), spriteRenderer, Green))
    c.error("Green",
            level + ": not the picture and renderer ColorGreen paints, the level could not be won");
}

void GreenWin::onPointerDown() {
  vx::SpriteRenderer* picture = spriteRenderer.get();
  // `t` is set only after a spawn, so presses on another picture leave the win open.
  if (picture && picture->picture == Green && !t) {
    levels::spawnAtPointer(*this, _prefabTrue);
    t = true;
  }
}
