/*
 * Only registers the component; ForbiddenEntry, given the ball tags, does the work.
 */
#include "levels/glass/MoveMolot.h"

VX_REGISTER_COMPONENT(MoveMolot);
