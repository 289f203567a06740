/*
 * Registers ColorSelection by name; its behaviour comes from the constructor's two choices.
 */
#include "levels/answers/ColorSelection.h"

VX_REGISTER_COMPONENT(ColorSelection);
