// The right answer: the football in the word on the scoreboard.
// A press on it spawns the success marker at the finger, once per load.
#pragma once

#include "engine/core/component.h"

class WordBoll : public vx::Component {
  VX_COMPONENT(WordBoll)
 public:
  vx::ObjRef _prefabTrue;
  bool t = false;

  void fields(vx::FieldVisitor& f) override { f("_prefabTrue", _prefabTrue); }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
