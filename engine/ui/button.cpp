/*
 * Turns pointer events into clicks and derives the button's look from the same state. A press
 * records whether the button could be used, the release stamps the current frame if that press
 * still counts, and the release over the button uses up the stamp and clicks. Release must
 * therefore come before release-as-button, within one frame.
 */
#include "engine/ui/button.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/bindings.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"

namespace vx {

VX_REGISTER_COMPONENT(Button);

void Button::addListener(std::function<void()> fn) {
  // Empty functions are dropped here, because calling one in click would throw.
  if (fn) run_->listeners.push_back(std::move(fn));
}

void Button::removeAllListeners() {
  run_->listeners.clear();
}

void Button::click() {
  // The handlers may switch this button off, remove it or change its handlers: keep it whole
  // and run the lists as they were when the click came.
  std::shared_ptr<GameObject> keepObject = object() ? object()->shared_from_this() : nullptr;
  std::shared_ptr<Component> keep = sharedComponent(*this);
  // Copied before the bindings run, so a handler that a binding removes still runs for this click
  // and one it adds waits for the next.
  std::vector<std::function<void()>> handlers = run_->listeners;
  runBindings(onClick, (object() ? object()->path() : std::string("Button")) + " onClick");
  for (auto& h : handlers) h();
}

bool Button::isInteractable() const {
  return interactable && (!object() || CanvasGroup::allowsInteraction(*object()));
}

bool Button::pressed() const {
  return run_->down && run_->inside && isInteractable() && isActiveAndEnabled() &&
         !ScrollRect::tookPress(gameObject());
}

Color Button::tint() const {
  if (!isInteractable()) return disabledTint;
  if (pressed()) return transitionTint;
  return {1, 1, 1, 1};
}

void Button::onPointerDown() {
  // A press that begins while the button is not interactable cannot become a click, even if it
  // turns interactable before the release.
  run_->down = isInteractable();
  run_->inside = true;
}

void Button::onPointerUp() {
  // The release over the button (onPointerUpAsButton) follows in the same frame.
  bool clicks = run_->down && isInteractable() && !ScrollRect::tookPress(gameObject());
  run_->clickFrame = clicks ? engine().time().frameCount : -1;
  run_->down = false;
}

void Button::onPointerUpAsButton() {
  if (run_->clickFrame != engine().time().frameCount || !isInteractable()) return;
  // Cleared before the handlers run, so one release gives at most one click.
  run_->clickFrame = -1;
  click();
}

void Button::onPointerEnter() {
  run_->inside = true;
}
void Button::onPointerExit() {
  run_->inside = false;
}

void Button::onDisable() {
  // Forgets a press in progress, so a release after the button is enabled again does not click.
  run_->down = false;
  run_->inside = false;
  run_->clickFrame = -1;
}

bool clickAsPlayer(Button& b) {
  std::string name = b.object() ? b.object()->path() : std::string("a button");
  if (!b.isActiveAndEnabled()) {
    Log::info("click " + name + ": not live");
    return false;
  }
  if (!b.isInteractable()) {
    Log::info("click " + name + ": not interactable");
    return false;
  }
  b.click();
  return true;
}

}  // namespace vx
