// 2D colliders: the shapes of an object for contacts, trigger areas and pointer presses.
//
// A collider follows its object's world transform (position, rotation about the depth axis and
// scale x/y; a scale of 0 on x or y leaves it without a shape until the scale comes back). It
// belongs to the Rigidbody2D on its object or on the nearest ancestor; one with no body is
// static and moves only when its object is moved. A trigger never pushes anything: it reports
// trigger-enter, trigger-stay and trigger-exit events with every other collider, whatever the
// kinds of their bodies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transient.h"

namespace vx {

class Rigidbody2D;
struct Shape2D;

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset{};  // centre of the shape in the object's local units

  void fields(FieldVisitor& f) override {
    f("isTrigger", isTrigger);
    f("offset", offset);
  }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // A pointer target in the world, unless its object is on the "ignore ray" layer. In front: the
  // higher sorting order of the object's SpriteRenderer, then the nearer depth (smaller world z).
  PickKind pickKind() const override;
  // On an interface object (it has a RectTransform): pressed over its rectangle, no physics.
  bool onInterface() const;
  bool hitTest(Vec2 screenPx) const override;
  float pickOrder() const override;

  // The world point lies inside the shape where the object stands now.
  bool overlapPoint(Vec2 worldPoint) const;
  // The body this collider moves with; nullptr for a static collider or one not in the world.
  Rigidbody2D* attachedRigidbody() const;

  // The shape through m (local units to Box2D metres of some frame); false when there is none.
  virtual bool makeShape(const Affine2& m, Shape2D& out) const = 0;
  // What is wrong with the editor-set fields, or empty.
  virtual std::string problem() const { return {}; }

 private:
  friend class Physics2D;
  // The collider's number in the physics world, kept in its fixture's user data (a uintptr_t);
  // 0: not in the physics world.
  Transient<std::uintptr_t> physicsId_;
};

class BoxCollider2D : public Collider2D {
  VX_COMPONENT(BoxCollider2D)
 public:
  Vec2 size{10, 10};

  void fields(FieldVisitor& f) override {
    Collider2D::fields(f);
    f("size", size);
  }
  void check(ComponentCheck& c) const override;
  bool makeShape(const Affine2& m, Shape2D& out) const override;
};

class CircleCollider2D : public Collider2D {
  VX_COMPONENT(CircleCollider2D)
 public:
  float radius = 5;  // scaled by the larger of the object's x and y scales

  void fields(FieldVisitor& f) override {
    Collider2D::fields(f);
    f("radius", radius);
  }
  void check(ComponentCheck& c) const override;
  bool makeShape(const Affine2& m, Shape2D& out) const override;
};

// A convex polygon of 3 to 8 corners (Box2D's limit). A concave outline takes its convex hull.
class PolygonCollider2D : public Collider2D {
  VX_COMPONENT(PolygonCollider2D)
 public:
  std::vector<float> points;  // x0, y0, x1, y1, ... in local units, around offset

  void fields(FieldVisitor& f) override {
    Collider2D::fields(f);
    f("points", points);
  }
  bool makeShape(const Affine2& m, Shape2D& out) const override;
  std::string problem() const override;
  void check(ComponentCheck& c) const override;
};

}  // namespace vx
