// Window 3 of the slot machine (Win777::s3).
#pragma once

#include "levels/slots/SevenWindow.h"
#include "levels/slots/Win777.h"

class Trig73 : public SevenWindow {
  VX_COMPONENT(Trig73)
 public:
  Trig73() : SevenWindow(Win777::s3) {}
};
