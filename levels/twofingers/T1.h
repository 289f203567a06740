// The call button whose finger sets WinTuch.touch1.
#pragma once

#include "levels/twofingers/TouchButton.h"

class T1 : public TouchButton {
  VX_COMPONENT(T1)
 protected:
  vx::Static<bool>& flag() const override;
};
