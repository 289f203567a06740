#include "engine/ui/image.h"

namespace vx {
VX_REGISTER_COMPONENT(Image);
}  // namespace vx
