// The right answer: the cat in the lit window.
#pragma once

#include "levels/answers/AnswerTap.h"

class WinWind2 : public AnswerTap {
  VX_COMPONENT(WinWind2)
 public:
  WinWind2() : AnswerTap(Answer::Right, On::Press) {}
};
