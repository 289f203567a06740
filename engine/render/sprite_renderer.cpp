/*
 * Registers the sprite component and reports a size that is not positive in both directions.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/content/issues.h"

namespace vx {
VX_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::check(ComponentCheck& c) const {
  if (!(size.x > 0 && size.y > 0)) c.error("size", "must be above 0 in both directions");
}

}  // namespace vx
