/*
 * The release is judged by the picture shown at that moment, not at the press, and no guard is
 * kept, so each wrong release spawns another marker.
 */
#include "levels/green/NoWinThisIsNotGreen.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"
#include "levels/green/ColorGreen.h"

VX_REGISTER_COMPONENT(NoWinThisIsNotGreen);

void NoWinThisIsNotGreen::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  std::string level = levels::levelOf(gameObject());
  if (green.name.empty()) c.error("green", level + ": not set, every tap would fail");
  if (!spriteRenderer.rawBase())
    c.error("spriteRenderer", level + ": not set, the tap could not be judged");
  if (!ColorGreen::sameGreen(gameObject(), spriteRenderer, green))
    c.error("green",
            level + ": not the picture and renderer ColorGreen paints, every tap would fail");
}

void NoWinThisIsNotGreen::onPointerUp() {
  vx::SpriteRenderer* picture = spriteRenderer.get();
  // A renderer that does not resolve counts as not green and fails the release, whereas GreenWin
  // ignores a press in that case.
  if (!picture || picture->picture != green) levels::spawnAtPointer(*this, _prefabFalse);
}
