#include "localization/LocalizationManager.h"

vx::Static<int> LocalizationManager::localization{"LocalizationManager.localization", 0};
