/*
 * Flies the comet toward its second child and watches the edges of the play area. Each update()
 * moves first, then turns if the pointer is held; the child turns with the comet, so the new
 * rotation steers the next frame's flight. Leaving the area unsolved goes through lose(), which
 * freezes the comet and has Res reload the scene.
 */
#include "levels/comet/MoveRotateComet.h"

#include <algorithm>
#include <cmath>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "levels/comet/StolknovenieSPlanet.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(MoveRotateComet);

const vx::MethodList& MoveRotateComet::methods() const {
  static const vx::MethodList m{vx::method("Res", &MoveRotateComet::Res)};
  return m;
}

void MoveRotateComet::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  if (object() && !gameObject().child(1))
    c.error("", levels::levelOf(gameObject()) +
                    ": the comet needs a second child, the point it flies toward");
  if (!(speed > 0)) c.error("speed", "must be more than 0, or the comet never flies");
}

void MoveRotateComet::onPointerDown() {
  Key = true;
}
void MoveRotateComet::onPointerUp() {
  Key = false;
}

void MoveRotateComet::update() {
  if (lost_) return;
  flyOn();
  if (Key) faceThePointer();
  // The planets signal the success in the frame the three rings hold their stars; after that
  // the comet may fly off freely.
  if (StolknovenieSPlanet::k1 && StolknovenieSPlanet::k2 && StolknovenieSPlanet::k3) solved_ = true;
  // Read after the move, so a crossing is noticed in the same frame. `solved_` is not reset, so
  // stars leaving their rings later do not bring the limit back.
  const vx::Vec3 p = gameObject().position();
  if (!solved_ && (std::abs(p.x) > kAreaHalfWidth || p.y < kAreaBottom || p.y > kAreaTop)) lose();
}

void MoveRotateComet::flyOn() {
  const vx::GameObject* nose = gameObject().child(1);
  if (!nose) return;
  const vx::Vec3 from = gameObject().position(), to = nose->position();
  const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
  const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
  const float step = speed * engine().time().deltaTime;
  // Stops at the target instead of overshooting it, and keeps a zero distance out of the division
  // below.
  if (distance <= step || distance == 0) {
    gameObject().setPosition(to);
    return;
  }
  // The share of the way covered this frame: a step of 1 over a distance of 4 gives 0.25 of each
  // axis difference.
  const float k = step / distance;
  gameObject().setPosition({from.x + dx * k, from.y + dy * k, from.z + dz * k});
}

// The comet's up axis points at the pointer.
void MoveRotateComet::faceThePointer() {
  const vx::Vec3 at = levels::pointerWorld(engine()), from = gameObject().position();
  float dx = at.x - from.x, dy = at.y - from.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length > 0.00001f) {
    dx /= length;
    dy /= length;
  } else {
    dx = dy = 0;
  }
  // Radians become degrees, less 90 because the up axis, not the right one, must face the pointer:
  // a pointer straight above gives 90 - 90 = 0, one to the right gives -90.
  gameObject().setRotation(std::atan2(dy, dx) * 57.29578f - 90);
}

void MoveRotateComet::lose() {
  // update() returns early from now on, so the failure is reported once and the comet stands still
  // until the reload.
  lost_ = true;
  Key = false;
  // A comet at (40, 10) gets its mark at (37, 10).
  const vx::Vec3 p = gameObject().position();
  // The mark stays in sight: where the comet crossed the edge.
  const vx::Vec3 edge{std::clamp(p.x, -kAreaHalfWidth, kAreaHalfWidth),
                      std::clamp(p.y, kAreaBottom, kAreaTop), 0};
  levels::spawnAt(*this, _prefabFalse, edge);
  invoke("Res", 0.5f);
}

void MoveRotateComet::Res() {
  engine().loadScene("Game");
}
