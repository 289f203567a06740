// The finger pad beside the blinking button: while a press that began on it is held, every frame
// leaves a finger mark under the finger (a copy of `finger`, upright, a child of the pad). The
// marks stay; past a few hundred the oldest goes, so a long scribble cannot grow without end.
#pragma once

#include <deque>

#include "engine/core/component.h"

class Spawnpalec : public vx::Component {
  VX_COMPONENT(Spawnpalec)
 public:
  static constexpr size_t kMaxMarks = 400;

  vx::ObjRef finger;  // the template of one mark

  void fields(vx::FieldVisitor& f) override { f("finger", finger); }
  void check(vx::ComponentCheck& c) const override;

  void onPointerDown() override { held_ = true; }
  void onPointerUp() override { held_ = false; }
  void update() override;

 private:
  bool held_ = false;
  std::deque<vx::ObjRef> marks_;
};
