// The right answer: the log that is the crocodile.
#pragma once

#include "levels/answers/AnswerTap.h"

class Croco : public AnswerTap {
  VX_COMPONENT(Croco)
 public:
  Croco() : AnswerTap(Answer::Right, On::Press) {}
};
