/*
 * Registers NBx by name; the inherited press handler does the work.
 */
#include "levels/answers/NBx.h"

VX_REGISTER_COMPONENT(NBx);
