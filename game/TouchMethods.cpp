/*
 * Turns the frame's touches into messages to the objects under them. Each update with touches
 * moves touchList into touchesOld and refills touchList from the ray hits, messaging as it goes.
 * Objects found only in the old list then get their exit.
 */
#include "game/TouchMethods.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"

VX_REGISTER_COMPONENT(TouchMethods);

void TouchMethods::check(vx::ComponentCheck& c) const {
  if (!_camera.rawBase()) c.error("_camera", "is not set");
}

// The range test comes first because shifting by a negative count or by 32 is undefined. Layer 3
// with mask 8 gives 8 >> 3 = 1, so it passes.
bool TouchMethods::layerInMask(int layer, int mask) {
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u);
}

bool TouchMethods::touchedNow(const vx::GameObject* o) const {
  for (const vx::ObjRef& r : touchList)
    if (r.get() == o) return true;
  return false;
}

void TouchMethods::update() {
  const std::vector<vx::Touch>& touches = engine().input().touches();
  // Leaving before the lists shift keeps the last hits for the next frame with a touch.
  if (touches.empty()) return;
  if (!warnedCamera_ && _camera.get() && _camera.get() != engine().mainCamera()) {
    warnedCamera_ = true;
    vx::Log::warning("TouchMethods on " + gameObject().path() +
                     ": _camera is not the main camera; touches go through the main camera");
  }
  touchesOld = touchList;
  touchList.clear();
  // A receiver may change the touch list's source (the input stays as it is within the frame).
  const std::vector<vx::Touch> now = touches;
  for (const vx::Touch& t : now) {
    vx::RaycastHit3D h;
    if (!vx::raycast3D(engine(), t.position, h) || !layerInMask(h.object->layer(), touchInputMask))
      continue;
    // Set before the message goes out, so a receiver can read its own touch point here.
    hit = {h.object, h.point};
    touchList.push_back(h.object);
    const char* message = nullptr;
    switch (t.phase) {
      case vx::TouchPhase::Began:
        message = "OnTouchDown";
        break;
      case vx::TouchPhase::Ended:
        message = "OnTouchUp";
        break;
      case vx::TouchPhase::Moved:
      case vx::TouchPhase::Stationary:
        message = "OnTouchStay";
        break;
      case vx::TouchPhase::Canceled:
        message = "OnTouchExit";
        break;
    }
    // The receiver of an earlier finger may have removed this object.
    if (vx::GameObject* o = touchList.back().get()) engine().sendMessage(o, message);
  }
  // Runs after every finger is handled, so an object that one finger left but another still
  // touches gets no exit.
  for (const vx::ObjRef& old : touchesOld) {
    vx::GameObject* o = old.get();
    if (o && !touchedNow(o)) engine().sendMessage(o, "OnTouchExit");
  }
}
