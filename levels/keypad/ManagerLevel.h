// The safe's keypad: each button passes its digit to ButtonPress. The code keeps the latest
// presses (one character dropped from its front whenever it grows past four), and the first time
// it reads "6085" the success marker appears at (0, -12). A wrong code is silent.
#pragma once

#include <string>

#include "engine/core/component.h"

class ManagerLevel : public vx::Component {
  VX_COMPONENT(ManagerLevel)
 public:
  vx::ObjRef _prefabTrue;
  bool t = false;
  std::string code;

  void fields(vx::FieldVisitor& f) override { f("_prefabTrue", _prefabTrue); }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;

  // Bound to every keypad button, with its digit.
  void ButtonPress(const std::string& nameButton);
};
