// A wrong answer: the window that is only painted on the wall.
#pragma once

#include "levels/answers/AnswerTap.h"

class NoFaikWindow : public AnswerTap {
  VX_COMPONENT(NoFaikWindow)
 public:
  NoFaikWindow() : AnswerTap(Answer::Wrong, On::Press) {}
};
