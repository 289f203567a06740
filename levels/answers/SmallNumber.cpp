/*
 * Registers SmallNumber by name; the inherited check reports an unset _prefabTrue.
 */
#include "levels/answers/SmallNumber.h"

VX_REGISTER_COMPONENT(SmallNumber);
