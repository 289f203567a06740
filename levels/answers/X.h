// The right answer: the tiny real close cross of the fake advert, the right number card.
#pragma once

#include "levels/answers/AnswerTap.h"

class X : public AnswerTap {
  VX_COMPONENT(X)
 public:
  X() : AnswerTap(Answer::Right, On::Press) {}
};
