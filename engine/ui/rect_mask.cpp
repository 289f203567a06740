#include "engine/ui/rect_mask.h"

namespace vx {
VX_REGISTER_COMPONENT(RectMask);
}  // namespace vx
