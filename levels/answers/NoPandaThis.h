// A wrong answer: a black-and-white animal that is not the panda.
#pragma once

#include "levels/answers/AnswerTap.h"

class NoPandaThis : public AnswerTap {
  VX_COMPONENT(NoPandaThis)
 public:
  NoPandaThis() : AnswerTap(Answer::Wrong, On::Press) {}
};
