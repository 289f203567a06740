// A language button of the settings: stores its language and rewrites the interface texts and the
// level's question, hint and victory line at once. `RU` and `EU` are the two.
#pragma once

#include "localization/LocalizationManager.h"

class LanguageButton : public vx::Component {
 public:
  vx::CompRef<LocalizationManager> localizationManager;

  void fields(vx::FieldVisitor& f) override { f("localizationManager", localizationManager); }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;

  void ClickButton();

 protected:
  explicit LanguageButton(int language) : language_(language) {}

 private:
  int language_;  // the stored "localization": 0 Russian, 1 English
};
