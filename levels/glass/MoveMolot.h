// The hammer on the glass-breaking table: a ball ("1" to "5", or "7") rolling into it spawns a
// failure marker at the finger. The level goes on.
#pragma once

#include "levels/shared/ForbiddenEntry.h"

class MoveMolot : public ForbiddenEntry {
  VX_COMPONENT(MoveMolot)
 public:
  MoveMolot() : ForbiddenEntry({"1", "2", "3", "4", "5", "7"}) {}
};
