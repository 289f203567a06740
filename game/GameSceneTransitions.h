// Switches the game's screens (panels of the one scene): each operation shows one screen and
// hides the others; the daily-bonus view opens and closes over the current screen.
#pragma once

#include "engine/core/component.h"

class GameManager;

class GameSceneTransitions : public vx::Component {
  VX_COMPONENT(GameSceneTransitions)
 public:
  vx::ObjRef _game;
  vx::ObjRef _menu;
  vx::ObjRef _settings;
  vx::ObjRef _shop;
  vx::ObjRef _daily;
  vx::ObjRef _levels;
  vx::ObjRef gameManager;  // the object of the scene's level controller

  void fields(vx::FieldVisitor& f) override;
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;

  void ActiveMenu();
  void ActiveGame();
  void ActiveSettings();
  void ActiveShop();
  void ActiveDaily();
  void DisableDaily();
};
