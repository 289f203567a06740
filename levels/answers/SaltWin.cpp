/*
 * Registers SaltWin by name; repeated presses are held back by answered_.
 */
#include "levels/answers/SaltWin.h"

VX_REGISTER_COMPONENT(SaltWin);
