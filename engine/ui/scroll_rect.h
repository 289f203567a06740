// A scrolling list: moves its content (a RectTransform object) when a press that began on
// anything inside the list is dragged.
//
// The list passes presses through: the press still goes to the element under the pointer (a
// map button with its Image or 2D collider gets its pressed, dragged and released events), and
// the list reads the pointer in its own frame update to follow it in the same frames. Once the
// pointer has moved dragThreshold canvas units along a scrolling direction, the press is a
// scroll: the content follows the pointer from there, and buttons inside take no click from
// that press. Past the content's ends the content stretches elastically and springs back when
// released; with inertia it glides on, slowing by decelerationRate per second. All of it runs
// on unscaled time, so the list scrolls while the game is paused.
//
// Bounds: the content's rectangle against the viewport's (the list's own object unless set).
// Content smaller than the viewport rests at its pivot's side (top for a top pivot).
// Give the viewport an Image (presses between the items then belong to the list) and a RectMask.
#pragma once

#include "engine/core/component.h"
#include "engine/core/transient.h"

namespace vx {

class RectTransform;

class ScrollRect final : public Component {
  VX_COMPONENT(ScrollRect)
 public:
  ObjRef content;   // the object that moves; its RectTransform's anchoredPosition changes
  ObjRef viewport;  // the visible area; empty: this object
  bool vertical = true;
  bool horizontal = false;
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of the speed left after one second
  float elasticity = 0.1f;          // seconds to spring back inside the bounds
  float dragThreshold = 24;         // canvas units before a press becomes a scroll

  void fields(FieldVisitor& f) override {
    f("content", content);
    f("viewport", viewport);
    f("vertical", vertical);
    f("horizontal", horizontal);
    f("inertia", inertia);
    f("decelerationRate", decelerationRate);
    f("elasticity", elasticity);
    f("dragThreshold", dragThreshold);
  }
  void check(ComponentCheck& c) const override;

  void update() override;
  void onDisable() override;

  // The current press is being dragged as a scroll.
  bool dragging() const { return run_->dragging; }
  // Content speed in its parent's units per second.
  Vec2 velocity() const { return run_->velocity; }

  // Where the content is along the scrolling direction (vertical if set, else horizontal),
  // 0 to 1: vertically 1 is the top and 0 the bottom; horizontally 0 is the left. 0 when the
  // content fits the viewport.
  float normalizedPosition() const;
  // Moves the content there at once (clamped to 0..1) and stops any glide.
  void scrollTo(float normalized);

  // A scrolling list at or above `o` has turned the current press into a scroll.
  static bool tookPress(const GameObject& o);

 private:
  struct Bounds;
  bool bounds(Bounds& b) const;
  Vec2 offsetFor(const Bounds& b, Vec2 delta) const;
  void follow(RectTransform& ct, Vec2 pointer, float dt);
  void settle(RectTransform& ct, float dt);
  bool scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }

  struct State {
    bool tracking = false;  // a press inside the list is held
    bool dragging = false;
    Vec2 pressAt;      // pointer (pixels) where the press began
    Vec2 dragFrom;     // pointer (pixels) where the scroll began
    Vec2 contentFrom;  // content anchoredPosition where the scroll began
    Vec2 velocity;
  };
  Transient<State> run_;
};

}  // namespace vx
