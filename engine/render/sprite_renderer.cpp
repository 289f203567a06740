#include "engine/render/sprite_renderer.h"

namespace vx {
VX_REGISTER_COMPONENT(SpriteRenderer);
}  // namespace vx
