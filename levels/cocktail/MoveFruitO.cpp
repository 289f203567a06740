/*
 * Registers the component, whose behaviour is written inline in its header.
 */
#include "levels/cocktail/MoveFruitO.h"

VX_REGISTER_COMPONENT(MoveFruitO);
