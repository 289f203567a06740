/*
 * Registers the button whose constructor passes language 1 to LanguageButton.
 */
#include "localization/EU.h"

VX_REGISTER_COMPONENT(EU);
