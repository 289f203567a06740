// The right answer of the 28-days level: twelve months.
#pragma once

#include "levels/answers/AnswerTap.h"

class WinLevel62 : public AnswerTap {
  VX_COMPONENT(WinLevel62)
 public:
  WinLevel62() : AnswerTap(Answer::Right, On::Press) {}
};
