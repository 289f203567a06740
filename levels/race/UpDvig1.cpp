/*
 * Registers the component; touch handling and driving come from Pedal.
 */
#include "levels/race/UpDvig1.h"

VX_REGISTER_COMPONENT(UpDvig1);
