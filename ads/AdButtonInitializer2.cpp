/*
 * Registers the AdButtonInitializer2 component, one of the kinds that check availability.
 */
#include "ads/AdButtonInitializer2.h"

VX_REGISTER_COMPONENT(AdButtonInitializer2);
