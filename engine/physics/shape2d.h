// Inside the physics module only: Box2D's units and the shapes that colliders build.
#pragma once

#include <box2d/box2d.h>

#include <string>

#include "engine/math/vec.h"

namespace vx {

// Box2D works in metres and is tuned for moving bodies of 0.1 to 10 m, with a speed limit of
// 2 m per step. The game's world is some 160 units tall with objects about 10 units across, so a
// unit is 0.1 m inside Box2D: objects are about a metre, and bodies may move up to 1000 units a
// second. Everything outside this module speaks units.
constexpr float kMetersPerUnit = 0.1f;

inline b2Vec2 toB2(Vec2 v) {
  return {v.x * kMetersPerUnit, v.y * kMetersPerUnit};
}
inline Vec2 fromB2(b2Vec2 v) {
  return {v.x / kMetersPerUnit, v.y / kMetersPerUnit};
}

// A transform from local units to Box2D metres of the same frame.
inline Affine2 unitsToMeters(const Affine2& m) {
  Affine2 s{kMetersPerUnit, 0, 0, kMetersPerUnit, 0, 0};
  return s * m;
}

// One collider's shape in Box2D metres, or none while it has no area (a scale of 0 on x or y
// squeezes every shape to a line or a point, which Box2D cannot hold).
struct Shape2D {
  enum class Kind { None, Circle, Polygon };
  Kind kind = Kind::None;
  b2CircleShape circle;
  b2PolygonShape polygon;

  const b2Shape* get() const;
  bool setCircle(b2Vec2 center, float radius);
  // A convex polygon around the points; false (and no shape) when they enclose no area.
  bool setPolygon(const b2Vec2* points, int count);
};

// A Rigidbody2D's bodyType field: "Kinematic", "Static", anything else dynamic.
b2BodyType bodyTypeOf(const std::string& name);
bool isKnownBodyType(const std::string& name);

// True when the two shapes share a point. Unlike b2TestOverlap this leaves out the thin skin
// Box2D puts around polygons, so trigger areas end exactly where they are drawn.
bool shapesOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b,
                   const b2Transform& xfB);

}  // namespace vx
