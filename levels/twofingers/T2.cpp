/*
 * Hands TouchButton a reference to WinTuch::touch2, so the handlers' writes reach WinTuch::update.
 */
#include "levels/twofingers/T2.h"

#include "levels/twofingers/WinTuch.h"

VX_REGISTER_COMPONENT(T2);

vx::Static<bool>& T2::flag() const {
  return WinTuch::touch2;
}
