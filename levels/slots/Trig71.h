// Window 1 of the slot machine (Win777::s1).
#pragma once

#include "levels/slots/SevenWindow.h"
#include "levels/slots/Win777.h"

class Trig71 : public SevenWindow {
  VX_COMPONENT(Trig71)
 public:
  Trig71() : SevenWindow(Win777::s1) {}
};
