// Pointer events: pressed, released (wherever the pointer is), released over the same target,
// dragged (every frame while held), entered and left. They go to the front-most live pointer
// target under the pointer: interface elements first, then world 2D colliders. A switched-off
// component gets no pointer events. Once a scene load is requested, nothing more is dispatched.
#pragma once

#include <memory>

#include "engine/core/refs.h"
#include "engine/math/vec.h"

namespace vx {

class Engine;
class Component;

class PointerDispatcher {
 public:
  explicit PointerDispatcher(Engine& engine) : engine_(engine) {}
  void dispatch();
  void reset();
  // The front-most live pointer target at a screen point, or nullptr.
  Component* pick(Vec2 screenPx) const;
  GameObject* pressedObject() const { return pressed_.get(); }

 private:
  void send(GameObject* o, void (Component::*hook)());
  Engine& engine_;
  ObjRef pressed_;
  ObjRef hovered_;
};

}  // namespace vx
