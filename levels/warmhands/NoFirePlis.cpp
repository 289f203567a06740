/*
 * Registers the component; its behaviour comes from ForbiddenEntry, which its constructor gives
 * three tags.
 */
#include "levels/warmhands/NoFirePlis.h"

VX_REGISTER_COMPONENT(NoFirePlis);
