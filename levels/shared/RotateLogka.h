// The flashlight on its stand, the porridge spoon: they face the pointer while held.
#pragma once

#include "levels/shared/FacePointer.h"

class RotateLogka : public FacePointer {
  VX_COMPONENT(RotateLogka)
};
