// The rate-the-game prompt: its rate button remembers ("PM" = 1) that the player went to rate
// the game, shows the "rated" star and opens the game's store page; from then on the prompt
// stays hidden. Its close button only hides it for this load.
#pragma once

#include "engine/core/component.h"
#include "engine/core/refs.h"
#include "engine/ui/image.h"

class AppEvalution : public vx::Component {
  VX_COMPONENT(AppEvalution)
 public:
  static const char* const URL_ANDROID;
  static const char* const URL_IOS;

  int grade = 0;
  vx::ObjRef levelX;  // the prompt
  vx::Picture star;
  vx::CompRef<vx::Image> starImage;

  void fields(vx::FieldVisitor& f) override {
    f("levelX", levelX);
    f("star", star);
    f("starImage", starImage);
  }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void start() override;

  void ClickPlayMarketButton();
  void ClickPlayMarketClose();

 private:
  void LoadingRate();
  void showRated();
};
