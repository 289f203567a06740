/*
 * Registers YesWin63 by name; its marker comes from _prefabTrue.
 */
#include "levels/answers/YesWin63.h"

VX_REGISTER_COMPONENT(YesWin63);
