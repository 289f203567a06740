// A wrong answer beside a text field: the big fake close buttons of the advert. Every press
// spawns a failure marker at the finger and empties what was typed into the field.
#pragma once

#include "engine/ui/input_field.h"
#include "levels/answers/AnswerTap.h"

class NoAnswerX : public AnswerTap {
  VX_COMPONENT(NoAnswerX)
 public:
  vx::CompRef<vx::InputField> textik;

  NoAnswerX() : AnswerTap(Answer::Wrong, On::Press) {}
  void fields(vx::FieldVisitor& f) override {
    AnswerTap::fields(f);
    f("textik", textik);
  }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
