// Settings for a whole branch of the interface: its opacity, whether its buttons and fields
// react, and whether it takes the pointer at all. Groups on an object and on its parents
// up to the canvas combine (alphas multiply; any group that says no wins). A switched-off group
// counts for nothing.
#pragma once

#include "engine/core/component.h"

namespace vx {

class CanvasGroup final : public Component {
  VX_COMPONENT(CanvasGroup)
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  void fields(FieldVisitor& f) override {
    f("alpha", alpha);
    f("interactable", interactable);
    f("blocksRaycasts", blocksRaycasts);
  }

  // The product of the alphas of the groups on the object and its parents.
  static float alphaOf(const GameObject& o);
  // No group on the object or its parents turns interaction off.
  static bool allowsInteraction(const GameObject& o);
};

}  // namespace vx
