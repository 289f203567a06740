/*
 * Plays a keyframed clip on a game object: each update advances a clock, wraps or clamps it to the
 * clip length and writes the resulting pose to the object. One key lookup per pose serves
 * rotation, position, scale and picture alike. A list whose size does not fit the key times is
 * skipped when the pose is written; the content check reports it as an error unless it is empty.
 */
#include "engine/render/animator.h"

#include <cmath>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace vx {

VX_REGISTER_COMPONENT(Animator);

namespace {

// The key before t and how far t is on the way to the next key (0..1).
void locate(const std::vector<float>& times, float t, size_t& key, float& along) {
  key = 0;
  along = 0;
  while (key + 1 < times.size() && times[key + 1] <= t) ++key;
  // On or past the last key there is no span to cross, so along stays 0 and that key's values
  // hold. With times 0, 0.5, 1 and t = 0.75, key is 1 and along is 0.25 / 0.5 = 0.5.
  if (key + 1 < times.size()) {
    float span = times[key + 1] - times[key];
    along = span > 0 ? (t - times[key]) / span : 0;
  }
}

float lerp(float a, float b, float k) {
  return a + (b - a) * k;
}

}  // namespace

void Animator::check(ComponentCheck& c) const {
  if (times.empty()) {
    c.error("times", "a clip needs at least one key time");
    return;
  }
  for (size_t i = 0; i < times.size(); ++i)
    if (times[i] < 0 || (i > 0 && times[i] <= times[i - 1])) {
      c.error("times", "key times start at 0 or later and rise");
      break;
    }
  size_t n = times.size();
  if (!rotation.empty() && rotation.size() != n) c.error("rotation", "one value per key time");
  if (!position.empty() && position.size() != 2 * n)
    c.error("position", "one x, y pair per key time");
  if (!scale.empty() && scale.size() != 2 * n) c.error("scale", "one x, y pair per key time");
  if (!frames.empty() && frames.size() != n) c.error("frames", "one picture per key time");
}

void Animator::onEnable() {
  clipTime_ = 0;
  apply(0);
}

void Animator::update() {
  float len = length();
  clipTime_ += engine().time().deltaTime * speed;
  // No keys, or a single key at 0, gives length 0, and fmod by 0 would turn the clock into NaN.
  if (len <= 0) {
    clipTime_ = 0;
  } else if (loop) {
    clipTime_ = std::fmod(clipTime_, len);
    // fmod keeps the sign of its first argument, so a negative speed can leave a negative rest:
    // with length 2, -0.5 becomes 1.5.
    if (clipTime_ < 0) clipTime_ += len;
  } else if (clipTime_ > len) {
    clipTime_ = len;
  }
  apply(clipTime_);
}

void Animator::apply(float t) {
  if (times.empty()) return;
  size_t k;
  float along;
  locate(times, t, k, along);
  // At the last key next equals k, which keeps the index in range and makes lerp return that key's
  // value.
  size_t next = k + 1 < times.size() ? k + 1 : k;
  GameObject& o = gameObject();
  if (rotation.size() == times.size()) o.setLocalRotation(lerp(rotation[k], rotation[next], along));
  if (position.size() == 2 * times.size()) {
    // Starting from the current position keeps its depth, as the clip holds only x and y, stored
    // flat at 2k and 2k + 1.
    Vec3 p = o.localPosition();
    p.x = lerp(position[2 * k], position[2 * next], along);
    p.y = lerp(position[2 * k + 1], position[2 * next + 1], along);
    o.setLocalPosition(p);
  }
  if (scale.size() == 2 * times.size()) {
    Vec3 s = o.localScale();
    s.x = lerp(scale[2 * k], scale[2 * next], along);
    s.y = lerp(scale[2 * k + 1], scale[2 * next + 1], along);
    o.setLocalScale(s);
  }
  // Pictures step from key to key, so along is not used.
  if (frames.size() == times.size()) {
    if (auto* sr = o.getComponent<SpriteRenderer>())
      sr->picture = frames[k];
    else if (auto* img = o.getComponent<Image>())
      img->picture = frames[k];
  }
}

}  // namespace vx
