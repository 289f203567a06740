/*
 * Registers NoInfin by name; it adds no state to AnswerTap.
 */
#include "levels/answers/NoInfin.h"

VX_REGISTER_COMPONENT(NoInfin);
