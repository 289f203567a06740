// Opens and closes the panel it sits on from interface buttons (the level map, the
// development panel): Show, Hide, Toggle.
#pragma once

#include "engine/core/object.h"

class PanelToggle : public vx::Component {
  VX_COMPONENT(PanelToggle)
 public:
  const vx::MethodList& methods() const override;
  void Show() { gameObject().setActive(true); }
  void Hide() { gameObject().setActive(false); }
  void Toggle() { gameObject().setActive(!gameObject().activeSelf()); }
};
