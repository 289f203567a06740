// The English language button of the settings.
#pragma once

#include "localization/LanguageButton.h"

class EU : public LanguageButton {
  VX_COMPONENT(EU)
 public:
  EU() : LanguageButton(1) {}
};
