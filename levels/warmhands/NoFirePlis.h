// The area round the cold hands: mittens, a battery or fire brought into it ("Mittens",
// "Battery", "Fire") spawn a failure marker at the finger each time. The level goes on.
#pragma once

#include "levels/shared/ForbiddenEntry.h"

class NoFirePlis : public ForbiddenEntry {
  VX_COMPONENT(NoFirePlis)
 public:
  NoFirePlis() : ForbiddenEntry({"Mittens", "Battery", "Fire"}) {}
};
