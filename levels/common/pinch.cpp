/*
 * Turns two touches into a size change and applies it to a scale within limits, keeping no state
 * between frames.
 */
#include "levels/common/pinch.h"

namespace levels {

namespace {

float clampMinFirst(float v, float lo, float hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

}  // namespace

float pinchIncrement(const vx::Input& in) {
  const vx::Touch* a = in.touch(0);
  const vx::Touch* b = in.touch(1);
  if (!a || !b) return 0;
  float current = (a->position - b->position).length();
  // Subtracting each delta restores last frame's points: a gap grown from 200 to 300 pixels gives
  // 1.
  float earlier = ((a->position - a->deltaPosition) - (b->position - b->deltaPosition)).length();
  return (current - earlier) * 0.01f;
}

vx::Vec3 pinchedScale(vx::Vec3 scale, float increment, float lo, float hi) {
  return {clampMinFirst(scale.x + increment, lo, hi), clampMinFirst(scale.y + increment, lo, hi),
          0};
}

}  // namespace levels
