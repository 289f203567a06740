// The right answer: the football in the word on the scoreboard.
#pragma once

#include "levels/answers/AnswerTap.h"

class WordBoll : public AnswerTap {
  VX_COMPONENT(WordBoll)
 public:
  WordBoll() : AnswerTap(Answer::Right, On::Press) {}
};
