// Pinch zoom: with exactly two fingers down, the change in their distance since the last frame
// grows or shrinks the object (100 pixels of spread add 1 to the scale), its x and y scale kept
// within zoomMin..zoomMax. Once the x scale reaches `target` it stops reacting for good.
//
// The depth scale is set to 0 (the engine draws and collides such an object flat); zoomMin must
// be above 0, or a pinch could leave a shape of no area. With zoomMax below `target` the object
// never freezes.
#pragma once

#include "engine/core/component.h"

class ResizerObject : public vx::Component {
  VX_COMPONENT(ResizerObject)
 public:
  float zoomMin = 0;
  float zoomMax = 0;
  float target = 0;
  bool t = false;  // target reached

  void fields(vx::FieldVisitor& f) override {
    f("zoomMin", zoomMin);
    f("zoomMax", zoomMax);
    f("target", target);
  }
  void check(vx::ComponentCheck& c) const override;
  void awake() override;
  void update() override;

 private:
  void Zoom(float increment);
};
