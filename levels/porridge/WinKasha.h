// The porridge on the stove. From its first enable, every half second one more puff of `p`
// appears (P1 to P8); the spoon's ends (tagged "1" and "2") must pass through this object's
// area ten times before the seventh puff, black smoke, at 3.5 s. Otherwise a failure shows here
// and the level restarts at 4.0 s.
//
// The burning counts only while the player can see the pot: with the game view covered by the
// menu, the settings or the shop, or with one of `_covers` (the hint and skip panels) open over
// the level at 3.5 s, there is no failure and no restart, so a paid hint can be read.
#pragma once

#include <vector>

#include "engine/core/component.h"

class WinKasha : public vx::Component {
  VX_COMPONENT(WinKasha)
 public:
  int countWin = 0;
  bool isWin = false;
  vx::ObjRef _game;
  vx::ObjRef _prefabFalse;
  vx::ObjRef _prefabTrue;
  std::vector<vx::ObjRef> p;
  std::vector<vx::ObjRef> _covers;

  void fields(vx::FieldVisitor& f) override {
    f("_game", _game);
    f("_prefabFalse", _prefabFalse);
    f("_prefabTrue", _prefabTrue);
    f("p", p);
    f("_covers", _covers);
  }
  void check(vx::ComponentCheck& c) const override;
  const vx::MethodList& methods() const override;
  void start() override;
  void onTriggerEnter2D(vx::Collider2D& other) override;

 private:
  void P1();
  void P2();
  void P3();
  void P4();
  void P5();
  void P6();
  void P7();
  void P8();
  // Switches on puff n - 1 and calls the next step half a second later.
  void step(int n, const char* next);
  void show(int index);
  bool burning() const;
  void spawnHere(const vx::ObjRef& tmpl) const;
};
