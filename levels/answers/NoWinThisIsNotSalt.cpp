/*
 * Registers NoWinThisIsNotSalt by name; its template field is _prefabFalse.
 */
#include "levels/answers/NoWinThisIsNotSalt.h"

VX_REGISTER_COMPONENT(NoWinThisIsNotSalt);
