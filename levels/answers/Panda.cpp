/*
 * Registers Panda by name; its template field is _prefabTrue.
 */
#include "levels/answers/Panda.h"

VX_REGISTER_COMPONENT(Panda);
