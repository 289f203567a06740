/*
 * Registers NoLot by name; it keeps failing even after a success elsewhere.
 */
#include "levels/answers/NoLot.h"

VX_REGISTER_COMPONENT(NoLot);
