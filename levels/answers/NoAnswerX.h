// A wrong answer beside a text field: the big fake close buttons of the advert. Every press
// spawns a failure marker at the finger and empties what was typed into the field.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/input_field.h"

class NoAnswerX : public vx::Component {
  VX_COMPONENT(NoAnswerX)
 public:
  vx::ObjRef _prefabFalse;
  vx::CompRef<vx::InputField> textik;

  void fields(vx::FieldVisitor& f) override {
    f("_prefabFalse", _prefabFalse);
    f("textik", textik);
  }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
