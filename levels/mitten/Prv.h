// Three pairs of objects that stand in for each other, entries (0, 1), (2, 3) and (4, 5) of
// `varej`: every frame, whichever of a pair is off has its partner switched on, so at least one
// of each pair shows (when both were off, the second comes on).
#pragma once

#include <vector>

#include "engine/core/component.h"

class Prv : public vx::Component {
  VX_COMPONENT(Prv)
 public:
  std::vector<vx::ObjRef> varej;

  void fields(vx::FieldVisitor& f) override { f("varej", varej); }
  void check(vx::ComponentCheck& c) const override;
  void update() override;
};
