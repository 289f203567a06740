// The car that must be pinched small. With exactly two fingers down and the pinch not locked,
// the change in their distance since the last frame (screen pixels x 0.01) is added to the
// car's own scale, x and y each held within zoomMin..zoomMax, depth 0. Once the x scale is at or
// below `target` the pinch locks (`CarScale.t`, process-wide) until a failed garage entry
// unlocks it (ScaleCar).
//
// Scales here are the car's local scale, relative to the road it stands on (the level's road is
// scaled 10, so a local scale of 1 is the car as drawn and 0.55 a bit over half that).
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"

class CarScale : public vx::Component {
  VX_COMPONENT(CarScale)
 public:
  float zoomMin = 0;
  float zoomMax = 0;
  float target = 0;
  static vx::Static<bool> t;  // the pinch is locked

  void fields(vx::FieldVisitor& f) override {
    f("zoomMin", zoomMin);
    f("zoomMax", zoomMax);
    f("target", target);
  }
  void check(vx::ComponentCheck& c) const override;
  void awake() override;
  void update() override;
};
