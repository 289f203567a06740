/*
 * Registers the button whose constructor passes language 0 to LanguageButton.
 */
#include "localization/RU.h"

VX_REGISTER_COMPONENT(RU);
