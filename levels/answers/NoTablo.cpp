/*
 * Registers NoTablo by name; it answers through onPointerUpAsButton, not onPointerUp.
 */
#include "levels/answers/NoTablo.h"

VX_REGISTER_COMPONENT(NoTablo);
