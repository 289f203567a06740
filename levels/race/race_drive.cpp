/*
 * Moves a car in local space, with drive() turning speed and frame time into the step limit for
 * stepToward().
 */
#include "levels/race/race_drive.h"

#include <cmath>

#include "engine/core/object.h"

namespace levels::race {

vx::Vec3 stepToward(vx::Vec3 from, vx::Vec3 to, float maxStep) {
  vx::Vec3 d{to.x - from.x, to.y - from.y, to.z - from.z};
  float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (dist <= maxStep || dist == 0) return to;
  // From (0, 0, 0) to (3, 4, 0) with maxStep 1, dist is 5 and k is 0.2, giving (0.6, 0.8, 0).
  float k = maxStep / dist;
  return {from.x + d.x * k, from.y + d.y * k, from.z + d.z * k};
}

void drive(vx::GameObject* car, vx::Vec3 to, float speed, float dt) {
  if (car) car->setLocalPosition(stepToward(car->localPosition(), to, speed * dt));
}

}  // namespace levels::race
