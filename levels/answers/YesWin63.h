// The right answer of the jumping-house level: YES.
#pragma once

#include "levels/answers/AnswerTap.h"

class YesWin63 : public AnswerTap {
  VX_COMPONENT(YesWin63)
 public:
  YesWin63() : AnswerTap(Answer::Right, On::Press) {}
};
