// The right answer: the word "BUTTON" on the shop sign.
#pragma once

#include "levels/answers/AnswerTap.h"

class WinTextButton : public AnswerTap {
  VX_COMPONENT(WinTextButton)
 public:
  WinTextButton() : AnswerTap(Answer::Right, On::Press) {}
};
