// An animation player: one keyframed clip that turns, moves, scales or flips through the
// pictures of its object while the component is enabled. Scripts switch it on and off through
// `enabled`; switching it on plays the clip from its start, switching it off leaves the object
// as it is at that moment.
//
// The clip in content: key times in seconds (from 0, rising) and, for each animated property,
// one value per key; a property with no values is left alone.
//   {"type": "Animator", "times": [0, 0.5, 1], "rotation": [0, 15, 0],
//    "position": [0, 0, 0, 2, 0, 0], "scale": [1, 1, 1.2, 1.2, 1, 1],
//    "frames": ["bee1", "bee2", "bee1"], "loop": true}
// rotation: local degrees; position and scale: local x, y pairs; frames: the picture of the
// object's SpriteRenderer (or Image) from its key until the next. Values between keys are
// interpolated linearly; the clip runs on game time (standing still at time scale 0).
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace vx {

class Animator final : public Component {
  VX_COMPONENT(Animator)
 public:
  std::vector<float> times;
  std::vector<float> rotation;
  std::vector<float> position;
  std::vector<float> scale;
  std::vector<Picture> frames;
  bool loop = true;
  float speed = 1;

  void fields(FieldVisitor& f) override {
    f("times", times);
    f("rotation", rotation);
    f("position", position);
    f("scale", scale);
    f("frames", frames);
    f("loop", loop);
    f("speed", speed);
  }
  void check(ComponentCheck& c) const override;

  void onEnable() override;
  void update() override;

  // Seconds into the clip (within one cycle when looping).
  float clipTime() const { return clipTime_; }
  float length() const { return times.empty() ? 0 : times.back(); }
  // Puts the object in the pose of the clip at time t.
  void apply(float t);

 private:
  float clipTime_ = 0;
};

}  // namespace vx
