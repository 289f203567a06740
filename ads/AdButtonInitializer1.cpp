/*
 * Registers the AdButtonInitializer1 component; waking and checking are inherited from AdButton.
 */
#include "ads/AdButtonInitializer1.h"

VX_REGISTER_COMPONENT(AdButtonInitializer1);
