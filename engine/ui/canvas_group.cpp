#include "engine/ui/canvas_group.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/exact.h"

namespace vx {

VX_REGISTER_COMPONENT(CanvasGroup);

namespace {
// The groups on the object and its parents up to its canvas (a root: nothing above it counts).
template <class Fn>
void forEachGroup(const GameObject& o, Fn fn) {
  for (const GameObject* g = &o; g; g = g->parent()) {
    bool root = false;
    for (auto& c : g->components()) {
      if (c->removed()) continue;
      if (isExactly<Canvas>(*c))
        root = true;
      else if (isExactly<CanvasGroup>(*c) && c->enabled())
        fn(static_cast<const CanvasGroup&>(*c));
    }
    if (root) return;
  }
}
}  // namespace

float CanvasGroup::alphaOf(const GameObject& o) {
  float a = 1;
  forEachGroup(o, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::allowsInteraction(const GameObject& o) {
  bool yes = true;
  forEachGroup(o, [&](const CanvasGroup& g) { yes = yes && g.interactable; });
  return yes;
}

}  // namespace vx
