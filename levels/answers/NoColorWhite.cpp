/*
 * Registers NoColorWhite by name; it answers the bound OnDown, not a press on the object.
 */
#include "levels/answers/NoColorWhite.h"

VX_REGISTER_COMPONENT(NoColorWhite);
