// The Russian language button of the settings.
#pragma once

#include "localization/LanguageButton.h"

class RU : public LanguageButton {
  VX_COMPONENT(RU)
 public:
  RU() : LanguageButton(0) {}
};
