// The right answer: the number drawn small.
#pragma once

#include "levels/answers/AnswerTap.h"

class SmallNumber : public AnswerTap {
  VX_COMPONENT(SmallNumber)
 public:
  SmallNumber() : AnswerTap(Answer::Right, On::Press) {}
};
