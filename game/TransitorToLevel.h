// On each level-map button: a quick tap opens the level the button stands for (its object name
// is the level index); a press held 0.15 s or longer (a scroll of the map) opens nothing.
#pragma once

#include "engine/core/component.h"

class TransitorToLevel : public vx::Component {
  VX_COMPONENT(TransitorToLevel)
 public:
  float sec = 0;

  void onPointerDown() override;
  void onPointerDrag() override;
  void onPointerUpAsButton() override;
  void check(vx::ComponentCheck& c) const override;

  // The level index a button name stands for; false when it is not a decimal index 0..66.
  static bool levelOfName(const std::string& name, int& out);
};
