// The big red button that never wins: each click counts down the number on its counter, and the
// click that reaches 0 buzzes a wrong try (the failure marker at the pointer) and starts the
// count again at 999.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/text.h"

class RedButton : public vx::Component {
  VX_COMPONENT(RedButton)
 public:
  vx::CompRef<vx::Text> textNumberClick;
  vx::ObjRef _prefabFalse;
  int _numberClick = 999;

  void fields(vx::FieldVisitor& f) override {
    f("textNumberClick", textNumberClick);
    f("_prefabFalse", _prefabFalse);
    f("_numberClick", _numberClick);
  }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;

  // Bound to the red button's click.
  void ButtonClick();
};
