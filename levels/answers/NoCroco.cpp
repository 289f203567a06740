/*
 * Registers NoCroco so that the registry can create it by name.
 */
#include "levels/answers/NoCroco.h"

VX_REGISTER_COMPONENT(NoCroco);
