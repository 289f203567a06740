// The honey equation "[ ] = [ ] + [ ]": three slots (Trig1, Trig2, Trig3) each keep a flag that
// is true while it holds an accepted item, and one count of tagged items in the slots. Honey in
// the first slot and a bee or a flower in the other two wins once; a third tagged item in the
// slots without that arrangement is a wrong try, shown at every entry while the count stays 3.
//
// The third slot's flag starts true: slot 3 counts as right until something tagged enters or
// leaves it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"

class WinBe : public vx::Component {
  VX_COMPONENT(WinBe)
 public:
  static vx::Static<bool> win1;
  static vx::Static<bool> win2;
  static vx::Static<bool> win3;
  static vx::Static<int> numberCollider;

  vx::ObjRef _prefabTrue;
  vx::ObjRef _prefabFalse;
  bool t = false;

  void fields(vx::FieldVisitor& f) override {
    f("_prefabTrue", _prefabTrue);
    f("_prefabFalse", _prefabFalse);
  }
  void check(vx::ComponentCheck& c) const override;
  void start() override;

  // Called by the slots after every counted entry.
  void ManagerBelevel();
};
