// Judges the circles puzzle: once two taps are counted, the level is won when the two right
// circles (entries 6 and 14 of the list) are the lit ones; any other pair fails at the finger
// and all circles go dark half a second later (Inv), ready for another try.
//
// While that half second runs, the shared count is held at a value that is never judged and
// lights nothing, and Inv resets it: so a tap in that time cannot light a circle that the
// darkening then hides, nor start a pair that is judged with a circle already gone dark.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class Manager67 : public vx::Component {
  VX_COMPONENT(Manager67)
 public:
  static constexpr int kLeft = 6, kRight = 14;  // the right circles, by index
  static constexpr int kDarkening = 1000;       // the count while a wrong pair goes dark

  vx::CompRefList<vx::SpriteRenderer> spriteRenderersCircle;
  vx::ObjRef _prefabTrue;
  vx::ObjRef _prefabFalse;
  bool t = false;  // the success was spawned

  void fields(vx::FieldVisitor& f) override;
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void update() override;

 private:
  bool lit(int index) const;
  void Inv();
};
