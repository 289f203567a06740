/*
 * Registers WinEag by name; it answers on the press, before any release.
 */
#include "levels/answers/WinEag.h"

VX_REGISTER_COMPONENT(WinEag);
