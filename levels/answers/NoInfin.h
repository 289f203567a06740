// A wrong answer: a round shape that is not infinity.
#pragma once

#include "levels/answers/AnswerTap.h"

class NoInfin : public AnswerTap {
  VX_COMPONENT(NoInfin)
 public:
  NoInfin() : AnswerTap(Answer::Wrong, On::Press) {}
};
