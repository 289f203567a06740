/*
 * Registers X by name; the constructor alone makes it a right answer.
 */
#include "levels/answers/X.h"

VX_REGISTER_COMPONENT(X);
