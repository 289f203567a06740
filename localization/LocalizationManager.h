// The interface language. The level texts read it; choosing it at first start, the language
// buttons and the interface text table come with the localization work.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"

class LocalizationManager : public vx::Component {
  VX_COMPONENT(LocalizationManager)
 public:
  // 0 Russian, 1 English.
  static vx::Static<int> localization;
};
