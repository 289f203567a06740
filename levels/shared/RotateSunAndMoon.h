// The sky dial of the night-city level: it faces the pointer while held.
#pragma once

#include "levels/shared/FacePointer.h"

class RotateSunAndMoon : public FacePointer {
  VX_COMPONENT(RotateSunAndMoon)
};
