// Clips the interface inside its object to the object's rectangle: what lies outside is neither
// drawn nor takes the pointer (the viewport of a scrolling list).
#pragma once

#include "engine/core/component.h"

namespace vx {

class RectMask final : public Component {
  VX_COMPONENT(RectMask)
};

}  // namespace vx
