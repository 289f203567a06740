// The colour tubes. Tapping a tube lifts its top ball (Container); tapping one again drops the
// carried ball into its lowest free slot. The level is won, once, as soon as the slots of
// `objwinbox` show three single-colour groups (0-2, 3-5, 6-8) and slots 9 and 10 are empty. An
// empty slot shows nothing, and empty equals empty, so the content chooses slots that nine
// balls can fill that way only when they are sorted, and no ball may be in the hand.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"
#include "engine/render/sprite_renderer.h"

class Game : public vx::Component {
  VX_COMPONENT(Game)
 public:
  vx::CompRefList<vx::SpriteRenderer> objwinbox;
  static vx::Static<bool> perenos;  // a ball is carried
  static vx::Static<int> chvet;     // its colour number, 1 to 3 (0: none)
  bool Us = false;
  vx::ObjRef _prefabTrue;

  void fields(vx::FieldVisitor& f) override {
    f("objwinbox", objwinbox);
    f("_prefabTrue", _prefabTrue);
  }
  void check(vx::ComponentCheck& c) const override;
  void start() override;
  void update() override;

  // The slots show the winning pattern now.
  bool sorted() const;
};
