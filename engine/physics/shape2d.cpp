#include "engine/physics/shape2d.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

// Smaller circles are treated as points with no area.
constexpr float kMinRadius = 1e-4f;
// Box2D welds polygon corners closer than half its slop; a polygon needs three corners left and
// some area, or its centroid divides by zero.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;

float cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Area of the convex hull of up to eight points (monotone chain, then the shoelace sum).
float hullArea(b2Vec2* p, int n) {
  // Insertion sort: at most eight points (std::sort here trips a false array-bounds warning).
  auto before = [](b2Vec2 a, b2Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
  for (int i = 1; i < n && i < b2_maxPolygonVertices; ++i)
    for (int j = i; j > 0 && before(p[j], p[j - 1]); --j) std::swap(p[j], p[j - 1]);
  b2Vec2 hull[2 * b2_maxPolygonVertices];
  int k = 0;
  for (int i = 0; i < n; ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  for (int i = n - 2, lower = k + 1; i >= 0; --i) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  float twice = 0;
  for (int i = 0; i + 1 < k; ++i) twice += hull[i].x * hull[i + 1].y - hull[i + 1].x * hull[i].y;
  return std::fabs(twice) / 2;
}

}  // namespace

const b2Shape* Shape2D::get() const {
  switch (kind) {
    case Kind::Circle:
      return &circle;
    case Kind::Polygon:
      return &polygon;
    case Kind::None:
      break;
  }
  return nullptr;
}

bool Shape2D::setCircle(b2Vec2 center, float radius) {
  kind = Kind::None;
  if (!center.IsValid() || !std::isfinite(radius) || radius < kMinRadius) return false;
  circle.m_p = center;
  circle.m_radius = radius;
  kind = Kind::Circle;
  return true;
}

bool Shape2D::setPolygon(const b2Vec2* points, int count) {
  kind = Kind::None;
  if (count < 3 || count > b2_maxPolygonVertices) return false;
  b2Vec2 unique[b2_maxPolygonVertices];
  int n = 0;
  for (int i = 0; i < count; ++i) {
    if (!points[i].IsValid()) return false;
    bool near = false;
    for (int j = 0; j < n && !near; ++j)
      near = b2DistanceSquared(points[i], unique[j]) < kWeldDistance * kWeldDistance;
    if (!near) unique[n++] = points[i];
  }
  if (n < 3) return false;
  b2Vec2 sorted[b2_maxPolygonVertices];
  std::copy(unique, unique + n, sorted);
  if (hullArea(sorted, n) < kMinArea) return false;
  polygon.Set(unique, n);
  kind = Kind::Polygon;
  return true;
}

b2BodyType bodyTypeOf(const std::string& name) {
  if (name == "Kinematic") return b2_kinematicBody;
  if (name == "Static") return b2_staticBody;
  return b2_dynamicBody;
}

bool isKnownBodyType(const std::string& name) {
  return name == "Dynamic" || name == "Kinematic" || name == "Static";
}

bool shapesOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b,
                   const b2Transform& xfB) {
  b2DistanceInput in;
  in.proxyA.Set(&a, 0);
  in.proxyB.Set(&b, 0);
  in.transformA = xfA;
  in.transformB = xfB;
  in.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  float radii = (a.GetType() == b2Shape::e_circle ? a.m_radius : 0) +
                (b.GetType() == b2Shape::e_circle ? b.m_radius : 0);
  return out.distance - radii < 10.0f * b2_epsilon;
}

}  // namespace vx
