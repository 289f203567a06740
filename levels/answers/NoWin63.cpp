/*
 * Registers NoWin63 by name; each press takes AnswerTap's wrong branch.
 */
#include "levels/answers/NoWin63.h"

VX_REGISTER_COMPONENT(NoWin63);
