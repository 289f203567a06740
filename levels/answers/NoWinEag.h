// A wrong answer: a bird that is not the eagle.
#pragma once

#include "levels/answers/AnswerTap.h"

class NoWinEag : public AnswerTap {
  VX_COMPONENT(NoWinEag)
 public:
  NoWinEag() : AnswerTap(Answer::Wrong, On::Press) {}
};
