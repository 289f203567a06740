// A wrong answer: a tool that does not open the taped box.
#pragma once

#include "levels/answers/AnswerTap.h"

class NBx : public AnswerTap {
  VX_COMPONENT(NBx)
 public:
  NBx() : AnswerTap(Answer::Wrong, On::Press) {}
};
