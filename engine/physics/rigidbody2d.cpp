/*
 * Bridges a component's settings and script calls to a Box2D body held in body_. Enabling and
 * disabling hand the component to the physics world, and the other methods test body_ first. With
 * a body they act on the simulation, converting units; without one, velocities are kept in the
 * rest fields and type queries fall back to the bodyType text.
 */
#include "engine/physics/rigidbody2d.h"

#include <algorithm>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape2d.h"

namespace vx {

VX_REGISTER_COMPONENT(Rigidbody2D);

namespace {
// Box2D needs a positive mass for a dynamic body.
constexpr float kMinMass = 1e-4f;
}  // namespace

void Rigidbody2D::check(ComponentCheck& c) const {
  if (!isKnownBodyType(bodyType))
    c.error("bodyType", "\"" + bodyType + "\" is not Dynamic, Kinematic or Static");
  // Written as a negated comparison so that NaN is reported too.
  if (!(mass > 0)) c.error("mass", "must be above 0");
  if (linearDrag < 0) c.error("linearDrag", "must not be negative");
  if (angularDrag < 0) c.error("angularDrag", "must not be negative");
}

void Rigidbody2D::onEnable() {
  engine().physics().addBody(*this);
}
void Rigidbody2D::onDisable() {
  engine().physics().removeBody(*this);
}
void Rigidbody2D::onDestroy() {
  // Needs both a live body and a reachable engine, since engine() is used to remove it.
  if (body_.value && object() && object()->engine()) engine().physics().removeBody(*this);
}

float Rigidbody2D::effectiveMass() const {
  return std::max(mass, kMinMass);
}

bool Rigidbody2D::isAwake() const {
  return body_.value && body_.value->IsAwake();
}

bool Rigidbody2D::isDynamic() const {
  // The live body's type wins over the field; without a body, an unknown name counts as dynamic.
  return body_.value ? body_.value->GetType() == b2_dynamicBody
                     : bodyTypeOf(bodyType) == b2_dynamicBody;
}

bool Rigidbody2D::isKinematic() const {
  return body_.value ? body_.value->GetType() == b2_kinematicBody
                     : bodyTypeOf(bodyType) == b2_kinematicBody;
}

Vec2 Rigidbody2D::velocity() const {
  return body_.value ? fromB2(body_.value->GetLinearVelocity()) : restVelocity_;
}

void Rigidbody2D::setVelocity(Vec2 v) {
  if (body_.value)
    body_.value->SetLinearVelocity(toB2(v));  // wakes the body
  else
    restVelocity_ = v;
}

void Rigidbody2D::addForce(Vec2 force) {
  // Without a body the force is dropped, not stored. Only length is scaled: force 20 on mass 2
  // becomes 2 in Box2D, giving 1 m/s², or 10 units/s².
  if (body_.value) body_.value->ApplyForceToCenter(toB2(force), true);
}

// Without a body this adds to restVelocity_. Impulse 6 at mass 2 adds 3 units per second.
void Rigidbody2D::addImpulse(Vec2 impulse) {
  // The same as Box2D's impulse at the centre, but by the mass field even when a script changed
  // it since the last step.
  if (isDynamic()) setVelocity(velocity() + impulse * (1 / effectiveMass()));
}

float Rigidbody2D::angularVelocity() const {
  return body_.value ? body_.value->GetAngularVelocity() * kRadToDeg : restAngular_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  // Box2D takes radians; restAngular_ stays in degrees, as angularVelocity() returns it
  // unconverted.
  if (body_.value)
    body_.value->SetAngularVelocity(degreesPerSecond * kDegToRad);
  else
    restAngular_ = degreesPerSecond;
}

}  // namespace vx
