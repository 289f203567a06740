// The right colour button (the polar bear's black skin), answering through OnDown.
#pragma once

#include "levels/answers/AnswerTap.h"

class ColorSelection : public AnswerTap {
  VX_COMPONENT(ColorSelection)
 public:
  ColorSelection() : AnswerTap(Answer::Right, On::InterfacePress) {}
};
