// A button: a click is a press on it followed by a release over it, while it is interactable.
//
// A click runs the scene's bindings (onClick) in order, then the handlers added by code. The
// button takes the pointer over its rectangle even without an Image; on an object outside any
// canvas (a world object with a 2D collider) it reacts to the presses that collider takes.
// A press that a scrolling list above the button turns into a scroll is no click, and the
// button stops looking pressed once the list moves.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/transient.h"
#include "engine/ui/ui_element.h"

namespace vx {

class Button final : public UiElement {
  VX_COMPONENT(Button)
 public:
  bool interactable = true;
  std::vector<Binding> onClick;
  Color transitionTint{0.78f, 0.78f, 0.78f, 1};   // multiplies the look while pressed
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};  // while not interactable

  void fields(FieldVisitor& f) override {
    f("interactable", interactable);
    f("onClick", onClick);
    f("transitionTint", transitionTint);
    f("disabledTint", disabledTint);
  }

  // Handlers added at run time; removeAllListeners clears these only, never the scene's.
  void addListener(std::function<void()> fn);
  void removeAllListeners();
  size_t listenerCount() const { return run_->listeners.size(); }

  // Runs the scene's bindings, then the run-time handlers (no checks: a script's own click).
  void click();
  // interactable, and no CanvasGroup above turns interaction off.
  bool isInteractable() const;
  // Pressed by the pointer, which is still over it: the pressed look.
  bool pressed() const;
  // The tint to draw the button's graphics with: white, transitionTint or disabledTint.
  Color tint() const;

  void onPointerDown() override;
  void onPointerUp() override;
  void onPointerUpAsButton() override;
  void onPointerEnter() override;
  void onPointerExit() override;
  void onDisable() override;

 protected:
  bool takesPointer() const override { return true; }

 private:
  struct State {
    std::vector<std::function<void()>> listeners;
    bool down = false;     // pressed while interactable, not yet released
    bool inside = false;   // the pointer is over it
    long clickFrame = -1;  // the frame whose release may click
  };
  Transient<State> run_;
};

// The scenario runner's `click`: a player's click, refused (with an information line in the
// log) when the button is not live and enabled or not interactable. True when it clicked.
bool clickAsPlayer(Button& b);

}  // namespace vx
