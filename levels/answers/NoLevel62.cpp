/*
 * Registers NoLevel62 by name, with its template read from _prefabFalse.
 */
#include "levels/answers/NoLevel62.h"

VX_REGISTER_COMPONENT(NoLevel62);
