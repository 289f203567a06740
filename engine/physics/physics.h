// 2D physics on Box2D: bodies, colliders, triggers and contacts.
//
// Colliders and bodies are in the world while they are live and enabled. One step:
//  1. Objects that scripts moved since the last step take their bodies and colliders along
//     (woken, so a sleeping body that was moved does not hang in the air); a changed scale or
//     shape rebuilds the collider.
//  2. Box2D steps; dynamic bodies (and kinematic ones given a velocity) write their place back.
//  3. Events: collision-enter (two solid colliders began touching), trigger-enter, trigger-stay
//     (from the step after the enter, every step the pair still overlaps) and trigger-exit. A
//     pair is a trigger pair when one of its colliders is a trigger, whatever kinds of bodies
//     the two have: the overlap is tested here, not left to Box2D, which makes no contact
//     between two bodies that are not dynamic.
//
// Events go to every enabled component of a live object (a switched-off one gets none), first
// to the collider that came into the world earlier, then to the other. Handlers may switch
// objects off, remove components or objects and spawn objects: an event is never delivered
// to, or about, a collider that has left the world since the pair was found.
//
// A collider that leaves the world (its object switched off or removed, the collider disabled or
// removed) ends its trigger pairs at once. It gets no exit itself; the other collider of each
// pair gets trigger-exit at the next step's events, before anything else, if it was told of the
// enter and is still in the world. The collider that left stays readable in that handler (tag,
// name) even if its object has been destroyed meanwhile.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/vec.h"

namespace vx {

class Engine;
class Collider2D;
class Rigidbody2D;

class Physics2D {
 public:
  explicit Physics2D(Engine& engine);
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // One fixed step of dt scaled seconds.
  void step(float dt);
  // The running scene went away (a scene load or a new process): every pair, pending event and
  // body is dropped. Colliders and bodies of objects kept across the load stay in the world.
  void clear();

  // Units per second squared; (0, -9.81) at the start.
  Vec2 gravity() const;
  void setGravity(Vec2 g);

  // Called by the components as they become live and enabled, and stop being so.
  void addCollider(Collider2D& c);
  void removeCollider(Collider2D& c);
  void addBody(Rigidbody2D& rb);
  void removeBody(Rigidbody2D& rb);
  Rigidbody2D* attachedRigidbody(const Collider2D& c) const;

 private:
  struct World;

  // Bumped by clear(): event dispatch stops when a handler clears the world under it.
  uint64_t generation_ = 0;
  std::unique_ptr<World> w_;
};

}  // namespace vx
