// The match equation's judge: the first frame in which a match has been taken out of the 9
// (`isDeleteStick`) and the 8's middle match has been put away (`idMovedStick`) spawns the
// success marker at (-1, -1), once. The two flags are process statics shared with DeleteStick
// and SticksMovement; they outlive a reload, so this script clears them when first enabled.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"

class WiNStiki : public vx::Component {
  VX_COMPONENT(WiNStiki)
 public:
  vx::ObjRef _prefabTrue;
  bool t = true;  // the success is still to come

  static vx::Static<bool> isDeleteStick;
  static vx::Static<bool> idMovedStick;

  void fields(vx::FieldVisitor& f) override { f("_prefabTrue", _prefabTrue); }
  void check(vx::ComponentCheck& c) const override;
  void awake() override;
  void update() override;
};
