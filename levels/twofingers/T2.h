// The call button whose finger sets WinTuch.touch2.
#pragma once

#include "levels/twofingers/TouchButton.h"

class T2 : public TouchButton {
  VX_COMPONENT(T2)
 protected:
  vx::Static<bool>& flag() const override;
};
