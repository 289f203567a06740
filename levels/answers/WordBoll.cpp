/*
 * Registers WordBoll by name; the success guard is inherited from AnswerTap.
 */
#include "levels/answers/WordBoll.h"

VX_REGISTER_COMPONENT(WordBoll);
