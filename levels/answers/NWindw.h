// A wrong answer: a window with no cat. The copy appears where the finger is lifted, wherever that
// is. Every release of a press that began on it spawns a failure marker.
#pragma once

#include "levels/answers/AnswerTap.h"

class NWindw : public AnswerTap {
  VX_COMPONENT(NWindw)
 public:
  NWindw() : AnswerTap(Answer::Wrong, On::Release) {}
};
