/*
 * Publishes the three panel actions by name from one method table, built on first use and then
 * reused.
 */
#include "game/PanelToggle.h"

VX_REGISTER_COMPONENT(PanelToggle);

const vx::MethodList& PanelToggle::methods() const {
  static const vx::MethodList m{vx::method("Show", &PanelToggle::Show),
                                vx::method("Hide", &PanelToggle::Hide),
                                vx::method("Toggle", &PanelToggle::Toggle)};
  return m;
}
