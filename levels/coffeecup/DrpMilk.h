// The milk carton: a tap lets one drop of milk fall from it. A drop that is spent (it missed the
// cup and left the view, or landed in the wrong cup) is hidden; the next tap sends a fresh one
// from the carton's spout, still and in its starting place.
#pragma once

#include "engine/core/component.h"

class DrpMilk : public vx::Component {
  VX_COMPONENT(DrpMilk)
 public:
  vx::ObjRef dropMilk;

  void fields(vx::FieldVisitor& f) override { f("dropMilk", dropMilk); }
  void check(vx::ComponentCheck& c) const override;
  void awake() override;
  void onPointerDown() override;
  void update() override;

 private:
  void putBack(vx::GameObject& drop) const;
  vx::Vec3 start_{};  // the drop's local position in the carton
};
