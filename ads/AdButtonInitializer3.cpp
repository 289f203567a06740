/*
 * Registers the AdButtonInitializer3 component, whose rebinding runs in AdButton's update().
 */
#include "ads/AdButtonInitializer3.h"

VX_REGISTER_COMPONENT(AdButtonInitializer3);
