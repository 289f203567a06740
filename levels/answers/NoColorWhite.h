// A wrong colour button, answering through OnDown.
#pragma once

#include "levels/answers/AnswerTap.h"

class NoColorWhite : public AnswerTap {
  VX_COMPONENT(NoColorWhite)
 public:
  NoColorWhite() : AnswerTap(Answer::Wrong, On::InterfacePress) {}
};
