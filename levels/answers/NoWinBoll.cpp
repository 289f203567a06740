/*
 * Registers NoWinBoll by name; it overrides none of AnswerTap's handlers.
 */
#include "levels/answers/NoWinBoll.h"

VX_REGISTER_COMPONENT(NoWinBoll);
