// A wrong answer of a level.
#pragma once

#include "levels/answers/AnswerTap.h"

class NoLot : public AnswerTap {
  VX_COMPONENT(NoLot)
 public:
  NoLot() : AnswerTap(Answer::Wrong, On::Press) {}
};
