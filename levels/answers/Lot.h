// The right answer of a level ("The same" kilo, the flea, the ghost, the six).
#pragma once

#include "levels/answers/AnswerTap.h"

class Lot : public AnswerTap {
  VX_COMPONENT(Lot)
 public:
  Lot() : AnswerTap(Answer::Right, On::Press) {}
};
