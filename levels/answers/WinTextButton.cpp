/*
 * Registers WinTextButton by name; it answers a press on the object, not OnDown.
 */
#include "levels/answers/WinTextButton.h"

VX_REGISTER_COMPONENT(WinTextButton);
