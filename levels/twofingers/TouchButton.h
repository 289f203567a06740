// A call button of the two-finger lift, held by a finger through the touch dispatcher. The
// finger sets the button's flag when it lands and clears it when it lifts; lifting before the
// level is solved is a wrong try. A finger that slides off (or whose touch is cancelled) clears
// the flag too, without a failure: otherwise one finger pressed here and moved away would still
// count, and any second finger on the other button would win.
//
// T1 and T2 differ only by the flag they keep.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"

class TouchButton : public vx::Component {
 public:
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override { f("_prefabFalse", _prefabFalse); }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;

  void OnTouchDown();
  void OnTouchUp();
  void OnTouchExit();

 protected:
  virtual vx::Static<bool>& flag() const = 0;
};
