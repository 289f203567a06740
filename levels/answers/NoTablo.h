// A wrong answer: the bar's menu board. Only a press and a release both on it count. Every such
// release spawns a failure marker at the finger.
#pragma once

#include "levels/answers/AnswerTap.h"

class NoTablo : public AnswerTap {
  VX_COMPONENT(NoTablo)
 public:
  NoTablo() : AnswerTap(Answer::Wrong, On::ReleaseOver) {}
};
