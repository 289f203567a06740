/*
 * Hands TouchButton a reference to WinTuch::touch1, so the handlers' writes reach WinTuch::update.
 */
#include "levels/twofingers/T1.h"

#include "levels/twofingers/WinTuch.h"

VX_REGISTER_COMPONENT(T1);

vx::Static<bool>& T1::flag() const {
  return WinTuch::touch1;
}
