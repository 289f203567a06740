// A word written on a level's art (an answer card, a sign, a button caption) in the player's
// language: at start the Text on the same object shows `ru` or `en`, as the level texts do. The
// label follows a language change at the next load of the scene, like the level texts.
#pragma once

#include <string>

#include "engine/core/component.h"

class LevelLabel : public vx::Component {
  VX_COMPONENT(LevelLabel)
 public:
  std::string ru;
  std::string en;

  void fields(vx::FieldVisitor& f) override {
    f("ru", ru);
    f("en", en);
  }
  void check(vx::ComponentCheck& c) const override;
  void start() override;
};
