// A wrong answer: a number card that is not the answer.
#pragma once

#include "levels/answers/AnswerTap.h"

class NoAnswer : public AnswerTap {
  VX_COMPONENT(NoAnswer)
 public:
  NoAnswer() : AnswerTap(Answer::Wrong, On::Press) {}
};
