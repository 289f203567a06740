// A tile of a cut-up picture: each press turns it a quarter turn clockwise at once. It counts
// its turns around its cycle (four, or two for a tile that looks the same upside down) and is
// right when the count is the scene's targetNumberClick.
#pragma once

#include "engine/core/component.h"

class ObjectRotation : public vx::Component {
  VX_COMPONENT(ObjectRotation)
 public:
  float targetAngle = 0;  // the tile's angle, degrees; the scene sets its starting rotation
  int number = 0;         // quarter turns made, around the cycle
  int targetNumberClick = 0;
  bool trueAngle = false;             // refreshed every frame
  bool settingsRotateFigure = false;  // a two-step cycle instead of four

  void fields(vx::FieldVisitor& f) override {
    f("targetAngle", targetAngle);
    f("targetNumberClick", targetNumberClick);
    f("settingsRotateFigure", settingsRotateFigure);
  }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
  void update() override;
};
