/*
 * Registers NoAnswer, which content names as a component's type.
 */
#include "levels/answers/NoAnswer.h"

VX_REGISTER_COMPONENT(NoAnswer);
