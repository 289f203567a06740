// A wrong answer: a round thing that is not a ball.
#pragma once

#include "levels/answers/AnswerTap.h"

class NoWinBoll : public AnswerTap {
  VX_COMPONENT(NoWinBoll)
 public:
  NoWinBoll() : AnswerTap(Answer::Wrong, On::Press) {}
};
