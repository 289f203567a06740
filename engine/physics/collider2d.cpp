/*
 * Turns box, circle and polygon colliders into Box2D shapes and tells whether a screen or world
 * point lies on them. Enabling a collider registers it with the physics world, which sets
 * physicsId_ and calls makeShape with a transform relative to the collider's body. overlapPoint
 * calls the same makeShape with the object's world transform, so presses and contacts share one
 * geometry. When the object has a RectTransform, registration is skipped and the UI helpers decide
 * hits and order.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_element.h"

namespace vx {

VX_REGISTER_COMPONENT(BoxCollider2D);
VX_REGISTER_COMPONENT(CircleCollider2D);
VX_REGISTER_COMPONENT(PolygonCollider2D);

namespace {

// Pick order: a sorting order step outweighs any depth difference in a scene.
constexpr float kSortingOrderWeight = 1000;

bool inWorld(const Component& c) {
  return c.object() && c.object()->engine();
}

}  // namespace

bool Collider2D::onInterface() const {
  return object() && object()->getComponent<RectTransform>() != nullptr;
}

// A collider on an interface object (a level-map button) only says whether the element can be
// pressed: it lies over the element's rectangle and takes no part in the physics world.
void Collider2D::onEnable() {
  if (!onInterface()) engine().physics().addCollider(*this);
}
void Collider2D::onDisable() {
  // Tests the id, not onInterface(), so removal depends on whether the collider was really
  // registered.
  if (physicsId_.value) engine().physics().removeCollider(*this);
}

PickKind Collider2D::pickKind() const {
  return onInterface() ? PickKind::Interface : PickKind::World;
}
void Collider2D::onDestroy() {
  // removeCollider zeroes the id, so after onDisable has run this does nothing.
  if (physicsId_.value && inWorld(*this)) engine().physics().removeCollider(*this);
}

bool Collider2D::hitTest(Vec2 screenPx) const {
  if (!inWorld(*this) || gameObject().layer() == GameObject::kIgnoreRaycastLayer) return false;
  if (onInterface()) return uiHitTest(gameObject(), screenPx);
  Camera* cam = engine().mainCamera();
  return cam && overlapPoint(cam->screenToWorld(screenPx).xy());
}

float Collider2D::pickOrder() const {
  if (onInterface()) return uiPickOrder(gameObject());
  auto* sprite = getComponent<SpriteRenderer>();
  float order = sprite ? static_cast<float>(sprite->sortingOrder) : 0;
  // Order 2 at z 50 gives 1950 and order 1 at z -50 gives 1050, so the higher order wins although
  // it is farther away.
  return order * kSortingOrderWeight - gameObject().worldZ();
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
  if (!object()) return false;
  Shape2D shape;
  if (!makeShape(unitsToMeters(gameObject().worldMatrix()), shape)) return false;
  // The shape's vertices are already in world metres, so the body transform must be identity or
  // the placement would count twice.
  b2Transform identity;
  identity.SetIdentity();
  return shape.get()->TestPoint(identity, toB2(worldPoint));
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return inWorld(*this) ? engine().physics().attachedRigidbody(*this) : nullptr;
}

bool BoxCollider2D::makeShape(const Affine2& m, Shape2D& out) const {
  Vec2 h = size * 0.5f;
  const Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  b2Vec2 p[4];
  for (int i = 0; i < 4; ++i) {
    // Each corner goes through the full matrix, so rotation and uneven scale reach the polygon
    // directly.
    Vec2 w = m.apply(offset + corners[i]);
    p[i] = {w.x, w.y};
  }
  return out.setPolygon(p, 4);
}

bool CircleCollider2D::makeShape(const Affine2& m, Shape2D& out) const {
  // Lengths of the transformed axes, which rotation leaves unchanged: scales 2 and 3 with radius 5
  // give 15 units, in metres once m includes that conversion.
  float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  // Squeezed flat on one axis, like every other shape: nothing left to touch.
  if (!(std::min(sx, sy) > 1e-7f)) return out.setCircle({0, 0}, 0);
  Vec2 c = m.apply(offset);
  return out.setCircle({c.x, c.y}, std::fabs(radius) * std::max(sx, sy));
}

std::string PolygonCollider2D::problem() const {
  if (points.size() % 2 != 0) return "points must be x, y pairs";
  size_t n = points.size() / 2;
  if (n < 3) return "a polygon needs at least 3 points, this one has " + std::to_string(n);
  if (n > static_cast<size_t>(b2_maxPolygonVertices))
    return "a polygon has at most " + std::to_string(b2_maxPolygonVertices) +
           " points, this one has " + std::to_string(n);
  return {};
}

void BoxCollider2D::check(ComponentCheck& c) const {
  // The negated test also reports NaN, which fails every comparison.
  if (!(size.x > 0 && size.y > 0)) c.error("size", "must be above 0 in both directions");
}

void CircleCollider2D::check(ComponentCheck& c) const {
  if (!(radius > 0)) c.error("radius", "must be above 0");
}

void PolygonCollider2D::check(ComponentCheck& c) const {
  std::string why = problem();
  if (!why.empty()) c.error("points", why);
}

bool PolygonCollider2D::makeShape(const Affine2& m, Shape2D& out) const {
  if (!problem().empty()) {
    // Clears the kind so that a reused Shape2D does not keep an earlier shape.
    out.kind = Shape2D::Kind::None;
    return false;
  }
  // problem() is empty: at most b2_maxPolygonVertices points.
  const size_t n = points.size() / 2;
  // Fixed capacity: the problem() test above must stay ahead of the loop, or a longer list would
  // write past the end.
  b2Vec2 p[b2_maxPolygonVertices];
  for (size_t i = 0; i < n; ++i) {
    Vec2 w = m.apply(offset + Vec2{points[2 * i], points[2 * i + 1]});
    p[i] = {w.x, w.y};
  }
  return out.setPolygon(p, static_cast<int>(n));
}

}  // namespace vx
