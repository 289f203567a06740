/*
 * Registers Lot by name; AnswerTap supplies the handlers and the success guard.
 */
#include "levels/answers/Lot.h"

VX_REGISTER_COMPONENT(Lot);
