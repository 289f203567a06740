// The reverse pedal of the race: it backs the player's car toward the start of its road. A car
// that backs off the left edge (world x below -50) is put back on the start line and the try
// fails; the level goes on.
#pragma once

#include "levels/race/Pedal.h"

class BackDvij1 : public Pedal {
  VX_COMPONENT(BackDvij1)
 public:
  vx::ObjRef _prefabFalse;

  BackDvij1() : Pedal({-100, -0.89f, 0}) {}
  void fields(vx::FieldVisitor& f) override {
    f("car", car);
    f("_prefabFalse", _prefabFalse);
    f("_audioSource", _audioSource);
  }
  void check(vx::ComponentCheck& c) const override;
  void update() override;
};
