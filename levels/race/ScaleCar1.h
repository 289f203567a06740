// The finish line of the race; it also drives the blue car, a little faster than the player's,
// whenever no finger rests on the traffic light. The player's car ("Car") crossing first wins;
// the blue car ("Car2") crossing first fails and restarts the level half a second later.
//
// The race runs only while the game view is shown: under the menu, the settings or the shop
// the blue car stands. Once won, nothing more happens here: no second success, no failure and
// no restart that would cut off the after-level panel.
#pragma once

#include "engine/core/component.h"

class ScaleCar1 : public vx::Component {
  VX_COMPONENT(ScaleCar1)
 public:
  vx::ObjRef _prefabFalse;
  vx::ObjRef _prefabTrue;
  vx::ObjRef blueCar;
  vx::ObjRef _game;
  bool won = false;

  void fields(vx::FieldVisitor& f) override {
    f("_prefabFalse", _prefabFalse);
    f("_prefabTrue", _prefabTrue);
    f("blueCar", blueCar);
    f("_game", _game);
  }
  void check(vx::ComponentCheck& c) const override;
  const vx::MethodList& methods() const override;
  void update() override;
  void onTriggerEnter2D(vx::Collider2D& other) override;

  void Res();
};
