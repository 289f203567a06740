#include "engine/physics/box_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace vx {

void BoxCollider::check(ComponentCheck& c) const {
  if (!(size.x > 0 && size.y > 0 && size.z > 0))
    c.error("size", "must be above 0 in every direction");
}

VX_REGISTER_COMPONENT(BoxCollider);

bool BoxCollider::raycast(Vec3 origin, float& distance) const {
  const GameObject& o = gameObject();
  Affine2 m = o.worldMatrix();
  // Squeezed to a line on x or y, the box has no face for the ray to meet.
  if (!(std::fabs(m.a * m.d - m.b * m.c) > 1e-12f)) return false;
  Vec2 local = m.inverse().apply(origin.xy());
  if (std::fabs(local.x - center.x) > std::fabs(size.x) / 2 ||
      std::fabs(local.y - center.y) > std::fabs(size.y) / 2)
    return false;
  // Depth: the object's world z, the box scaled by the z scales down its parent chain.
  float zScale = 1;
  for (const GameObject* g = &o; g; g = g->parent()) zScale *= g->localScale().z;
  float z = o.worldZ();
  float near = z + zScale * (center.z - size.z / 2), far = z + zScale * (center.z + size.z / 2);
  if (near > far) std::swap(near, far);
  if (far < origin.z) return false;  // behind the camera
  distance = std::max(0.0f, near - origin.z);
  return true;
}

bool raycast3D(Engine& engine, Vec2 screenPx, RaycastHit3D& hit, float maxDistance) {
  Camera* cam = engine.mainCamera();
  if (!cam) return false;
  Vec3 w = cam->screenToWorld(screenPx);
  Vec3 origin{w.x, w.y, cam->gameObject().position().z};
  bool found = false;
  RaycastHit3D best;
  for (Component* c : engine.runningComponents()) {
    auto* box = dynamic_cast<BoxCollider*>(c);
    if (!box || !box->isActiveAndEnabled()) continue;
    if (box->gameObject().layer() == GameObject::kIgnoreRaycastLayer) continue;
    float d = 0;
    if (!box->raycast(origin, d) || d > maxDistance) continue;
    if (!found || d < best.distance) {
      found = true;
      best = {&box->gameObject(), box, {origin.x, origin.y, origin.z + d}, d};
    }
  }
  if (found) hit = best;
  return found;
}

}  // namespace vx
