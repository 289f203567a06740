// The brackets' referee: each bracket marks its flag when it arrives and asks for an
// examination; once both flags are set the success marker is spawned at the origin. The
// brackets remove themselves after their one arrival, so it spawns once.
#pragma once

#include "engine/core/component.h"

class ManagerLevel34 : public vx::Component {
  VX_COMPONENT(ManagerLevel34)
 public:
  bool bracket1IsCorrect = false;  // set by Bracket2 at "1Brac"
  bool bracket2IsCorrect = false;  // set by Bracket1 at "2Brac"
  vx::ObjRef _prefabTrue;

  void fields(vx::FieldVisitor& f) override { f("_prefabTrue", _prefabTrue); }
  void check(vx::ComponentCheck& c) const override;

  void Examination();
};
