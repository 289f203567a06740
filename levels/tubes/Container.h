// One colour tube of four slots, `box[0]` at the top and `box[3]` at the bottom; an empty slot
// shows no picture. A release of the press that began on it drops the carried ball into the
// lowest free slot (nothing happens when the tube is full: the ball stays carried), or, with
// nothing carried, lifts the top ball. Any colour may go on any other.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class Container : public vx::Component {
  VX_COMPONENT(Container)
 public:
  std::vector<vx::Picture> colorBox;  // colour k (1 to 3) is entry k - 1
  vx::CompRefList<vx::SpriteRenderer> box;

  void fields(vx::FieldVisitor& f) override {
    f("colorBox", colorBox);
    f("box", box);
  }
  void check(vx::ComponentCheck& c) const override;
  void onPointerUp() override;

  // Lifts the ball in slot `number`: its colour becomes the carried one (a picture that is
  // none of the three leaves the carried number as it was).
  void Method1(int number);
  // Puts the carried colour into slot `number`; nothing is carried afterwards.
  void Method2(int number);
};
