// An axis-aligned rectangle: x, y is its smallest corner (the bottom left in canvas units, where
// y points up; the top left in screen pixels, where y points down).
#pragma once

#include "engine/math/vec.h"

namespace vx {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + w, y + h}; }
  Vec2 size() const { return {w, h}; }
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  // Half-open on the far edges, so two rectangles that share an edge never both contain a point.
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  bool operator==(const Rect&) const = default;
};

}  // namespace vx
