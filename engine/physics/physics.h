// 2D physics on Box2D: bodies, colliders, triggers and contacts.
#pragma once

#include <memory>

namespace vx {

class Engine;

class Physics2D {
 public:
  explicit Physics2D(Engine& engine);
  ~Physics2D();
  // One fixed step of dt scaled seconds: bodies move, then collision-enter, trigger-enter,
  // trigger-stay and trigger-exit events.
  void step(float dt);
  // The running scene went away (a scene load or a new process).
  void clear();

 private:
  Engine& engine_;
};

}  // namespace vx
