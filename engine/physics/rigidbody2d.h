// A 2D physics body. Colliders on its object and on descendants without a body of their own
// move with it.
//
// Dynamic bodies move by the simulation (gravity, velocity, forces, impulses, contacts) and
// write their place back to the object; a script that sets such an object's transform teleports
// it. Kinematic and static bodies go where their objects are put.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/transient.h"

class b2Body;

namespace vx {

class Rigidbody2D : public Component {
  VX_COMPONENT(Rigidbody2D)
 public:
  std::string bodyType = "Dynamic";  // "Dynamic", "Kinematic" or "Static"
  float mass = 1;                    // the whole body's mass, whatever its colliders' sizes
  float gravityScale = 1;
  float linearDrag = 0;
  float angularDrag = 0.05f;
  bool fixedRotation = false;

  void fields(FieldVisitor& f) override {
    f("bodyType", bodyType);
    f("mass", mass);
    f("gravityScale", gravityScale);
    f("linearDrag", linearDrag);
    f("angularDrag", angularDrag);
    f("fixedRotation", fixedRotation);
  }
  void check(ComponentCheck& c) const override;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // Units per second. A velocity set before a physics step (in fixedUpdate) is the one that
  // step uses.
  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  // A force in mass times units per second squared, acting through the next step.
  void addForce(Vec2 force);
  // Changes the velocity at once by impulse / mass (dynamic bodies only).
  void addImpulse(Vec2 impulse);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);

  // Box2D lets a body that has come to rest sleep until something touches or moves it.
  bool isAwake() const;
  bool isDynamic() const;
  bool isKinematic() const;
  // The mass Box2D is given: the field, kept above zero.
  float effectiveMass() const;

 private:
  friend class Physics2D;
  Transient<b2Body*> body_;  // while in the physics world
  // Velocities set while the body is not in the world; it starts with them.
  Vec2 restVelocity_{};
  float restAngular_ = 0;
};

}  // namespace vx
