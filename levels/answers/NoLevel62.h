// A wrong answer of the 28-days level.
#pragma once

#include "levels/answers/AnswerTap.h"

class NoLevel62 : public AnswerTap {
  VX_COMPONENT(NoLevel62)
 public:
  NoLevel62() : AnswerTap(Answer::Wrong, On::Press) {}
};
