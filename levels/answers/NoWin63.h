// A wrong answer of the jumping-house level: NO.
#pragma once

#include "levels/answers/AnswerTap.h"

class NoWin63 : public AnswerTap {
  VX_COMPONENT(NoWin63)
 public:
  NoWin63() : AnswerTap(Answer::Wrong, On::Press) {}
};
