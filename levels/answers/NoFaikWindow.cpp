/*
 * Registers NoFaikWindow by name; pressing it runs AnswerTap's wrong branch.
 */
#include "levels/answers/NoFaikWindow.h"

VX_REGISTER_COMPONENT(NoFaikWindow);
