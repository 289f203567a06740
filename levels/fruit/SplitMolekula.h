// The fruit salad: the first frame in which the apple, the banana and the orange all show their
// cut pictures spawns the success marker at (0, -10), once per load.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class SplitMolekula : public vx::Component {
  VX_COMPONENT(SplitMolekula)
 public:
  vx::Picture appleCut, bananaCut, orangeCut;
  vx::CompRef<vx::SpriteRenderer> apple, banana, orange;
  vx::ObjRef _prefabTrue;
  bool t = false;

  void fields(vx::FieldVisitor& f) override {
    f("appleCut", appleCut);
    f("bananaCut", bananaCut);
    f("orangeCut", orangeCut);
    f("apple", apple);
    f("banana", banana);
    f("orange", orange);
    f("_prefabTrue", _prefabTrue);
  }
  void check(vx::ComponentCheck& c) const override;
  void update() override;
};
