// The branch that drops the berries: in every six seconds a red one at 3 s and a blue one at
// 6 s, each a copy of its template under the branch (at the template's place relative to it)
// that is removed five seconds later. The clock runs only while the game view is shown.
#pragma once

#include "engine/core/component.h"

class PadeniiFruit : public vx::Component {
  VX_COMPONENT(PadeniiFruit)
 public:
  float sec = 0;  // seconds into the current cycle
  vx::ObjRef fruitRed;
  vx::ObjRef fruitBlue;
  bool t = false;  // the red one of this cycle has come
  vx::ObjRef _game;

  void fields(vx::FieldVisitor& f) override;
  void check(vx::ComponentCheck& c) const override;
  void update() override;

 private:
  void drop(const vx::ObjRef& fruit);
};
