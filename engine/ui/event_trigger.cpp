/*
 * Runs an element's bindings on pointer events, holding a shared reference to the component
 * meanwhile, because a binding may destroy the element whose list is being walked.
 */
#include "engine/ui/event_trigger.h"

#include "engine/core/object.h"
#include "engine/ui/bindings.h"

namespace vx {

VX_REGISTER_COMPONENT(EventTrigger);

void EventTrigger::onPointerDown() {
  std::shared_ptr<Component> keep = sharedComponent(*this);
  runBindings(onDown, gameObject().path() + " onDown");
}

void EventTrigger::onPointerDrag() {
  // Called every frame of a press, so an empty list skips building the path text.
  if (onHeld.empty()) return;
  std::shared_ptr<Component> keep = sharedComponent(*this);
  runBindings(onHeld, gameObject().path() + " onHeld");
}

void EventTrigger::onPointerUp() {
  std::shared_ptr<Component> keep = sharedComponent(*this);
  runBindings(onUp, gameObject().path() + " onUp");
}

}  // namespace vx
