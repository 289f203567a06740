// The Russian language button of the settings: stores the choice and rewrites the interface
// texts at once (the level texts follow at the next load of the scene).
#pragma once

#include "localization/LocalizationManager.h"

class RU : public vx::Component {
  VX_COMPONENT(RU)
 public:
  vx::CompRef<LocalizationManager> localizationManager;

  void fields(vx::FieldVisitor& f) override { f("localizationManager", localizationManager); }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;

  void ClickButton();
};
