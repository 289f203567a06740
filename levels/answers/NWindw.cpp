/*
 * Registers NWindw by name; its constructor picks the release event, not the press.
 */
#include "levels/answers/NWindw.h"

VX_REGISTER_COMPONENT(NWindw);
