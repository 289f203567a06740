// The typed number of the oval level: the answer depends on the interface language, because
// the question differs (English counts the vowels of OVAL, Russian the letters of «ОВАЛ»).
// OnDown, bound to the confirm button, compares the field's text exactly (no trimming, case as
// listed): Russian "4", "Четыре", "четыре"; English "2", "Two", "two". A right answer spawns the
// success marker at the origin once per load; any other text spawns a failure marker there,
// also after the win. Another language code does nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/input_field.h"

class WinTextForOval : public vx::Component {
  VX_COMPONENT(WinTextForOval)
 public:
  vx::CompRef<vx::InputField> _inputField;
  vx::ObjRef _prefabTrue;
  vx::ObjRef _prefabFalse;
  bool t = false;

  void fields(vx::FieldVisitor& f) override {
    f("_inputField", _inputField);
    f("_prefabTrue", _prefabTrue);
    f("_prefabFalse", _prefabFalse);
  }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;

  // Bound to the confirm button's click.
  void OnDown();
};
