/*
 * Registers the AdButtonInitializer component; its behaviour comes from the AdButton base class.
 */
#include "ads/AdButtonInitializer.h"

VX_REGISTER_COMPONENT(AdButtonInitializer);
