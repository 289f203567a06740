// The right answer: the real panda cub in the bamboo.
#pragma once

#include "levels/answers/AnswerTap.h"

class Panda : public AnswerTap {
  VX_COMPONENT(Panda)
 public:
  Panda() : AnswerTap(Answer::Right, On::Press) {}
};
