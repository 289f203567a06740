/*
 * Registers Croco so that it can be created from its name.
 */
#include "levels/answers/Croco.h"

VX_REGISTER_COMPONENT(Croco);
