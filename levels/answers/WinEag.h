// The right answer: the cloud shaped like an eagle.
#pragma once

#include "levels/answers/AnswerTap.h"

class WinEag : public AnswerTap {
  VX_COMPONENT(WinEag)
 public:
  WinEag() : AnswerTap(Answer::Right, On::Press) {}
};
