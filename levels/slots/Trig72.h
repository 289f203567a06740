// Window 2 of the slot machine (Win777::s2).
#pragma once

#include "levels/slots/SevenWindow.h"
#include "levels/slots/Win777.h"

class Trig72 : public SevenWindow {
  VX_COMPONENT(Trig72)
 public:
  Trig72() : SevenWindow(Win777::s2) {}
};
