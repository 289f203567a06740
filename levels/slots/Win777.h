// Watches the three windows of the slot machine: in the first frame in which a "7" stays in each
// of them, the success marker is spawned at the finger, once. The windows (Trig71 to Trig73) set
// the flags.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"

class Win777 : public vx::Component {
  VX_COMPONENT(Win777)
 public:
  // 1 while a "7" stays in window 1, 2, 3; reset when the level starts.
  static vx::Static<int> s1, s2, s3;

  vx::ObjRef _prefabTrue;
  bool us = false;  // the success was spawned

  void fields(vx::FieldVisitor& f) override { f("_prefabTrue", _prefabTrue); }
  void check(vx::ComponentCheck& c) const override;
  void start() override;
  void update() override;
};
