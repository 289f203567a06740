// The right answer: the salty tear.
#pragma once

#include "levels/answers/AnswerTap.h"

class SaltWin : public AnswerTap {
  VX_COMPONENT(SaltWin)
 public:
  SaltWin() : AnswerTap(Answer::Right, On::Press) {}
};
