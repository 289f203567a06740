// A picture drawn in the world at its object's transform.
#pragma once

#include "engine/core/component.h"

namespace vx {

class SpriteRenderer : public Component {
  VX_COMPONENT(SpriteRenderer)
 public:
  Picture picture;          // by name; empty draws nothing
  Color color{1, 1, 1, 1};  // tint and alpha
  Vec2 size{10, 10};        // world units at scale 1
  int sortingOrder = 0;     // higher is drawn later (in front)
  bool flipX = false;

  void fields(FieldVisitor& f) override {
    f("picture", picture);
    f("color", color);
    f("size", size);
    f("sortingOrder", sortingOrder);
    f("flipX", flipX);
  }
  void check(ComponentCheck& c) const override;
};

}  // namespace vx
