// A wrong answer: something sweet.
#pragma once

#include "levels/answers/AnswerTap.h"

class NoWinThisIsNotSalt : public AnswerTap {
  VX_COMPONENT(NoWinThisIsNotSalt)
 public:
  NoWinThisIsNotSalt() : AnswerTap(Answer::Wrong, On::Press) {}
};
