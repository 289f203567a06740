/*
 * Registers WinLevel62 by name; AnswerTap's right branch spawns its marker.
 */
#include "levels/answers/WinLevel62.h"

VX_REGISTER_COMPONENT(WinLevel62);
