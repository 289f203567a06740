// The touch dispatcher, for puzzles that need several fingers at once. Every frame with a touch
// it finds the object under each finger (a 3D ray from the camera against box colliders) and
// sends that object a message named after what the finger does: "OnTouchDown" when it lands,
// "OnTouchStay" while it moves or rests, "OnTouchUp" when it lifts, "OnTouchExit" when the touch
// is cancelled. An object hit in the previous frame that had touches and missed in this one gets
// "OnTouchExit". Frames without a touch change nothing, so when every finger lifts at once the
// last objects get their "OnTouchExit" only in the next frame with a touch.
//
// Receivers take no argument. The objects of the last frame are held by references that notice
// removal: one removed in between is skipped, never sent a message.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/camera.h"

class TouchMethods : public vx::Component {
  VX_COMPONENT(TouchMethods)
 public:
  // The layers whose box colliders take touches, one bit per layer (all: -1). The ray passes
  // through objects on the engine's ignore-ray layer whatever the mask says, and through
  // nothing else: the nearest box on the ray is the one touched, so a box on a layer outside
  // the mask hides what lies behind it. The ray's reach has no limit.
  int touchInputMask = -1;
  // The camera touches are projected through; the ray test uses the engine's main camera, so
  // this must be it (a warning says so once otherwise).
  vx::CompRef<vx::Camera> _camera;

  std::vector<vx::ObjRef> touchList;   // hit in the current frame (twice for two fingers)
  std::vector<vx::ObjRef> touchesOld;  // hit in the previous frame that had touches
  struct Hit {
    vx::ObjRef object;
    vx::Vec3 point;  // world
  } hit;

  void fields(vx::FieldVisitor& f) override {
    f("touchInputMask", touchInputMask);
    f("_camera", _camera);
  }
  void check(vx::ComponentCheck& c) const override;
  void update() override;

  static bool layerInMask(int layer, int mask);

 private:
  bool touchedNow(const vx::GameObject* o) const;
  bool warnedCamera_ = false;
};
