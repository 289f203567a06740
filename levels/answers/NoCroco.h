// A wrong answer: a green animal that is not the crocodile.
#pragma once

#include "levels/answers/AnswerTap.h"

class NoCroco : public AnswerTap {
  VX_COMPONENT(NoCroco)
 public:
  NoCroco() : AnswerTap(Answer::Wrong, On::Press) {}
};
