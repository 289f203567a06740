// Game time. Frame time is the unscaled frame length times the time scale; delayed calls,
// delayed removals, routine waits and physics steps count scaled time.
#pragma once

namespace vx {

struct Time {
  float timeScale = 1;
  float deltaTime = 0;          // scaled length of the current frame
  float unscaledDeltaTime = 0;  // real length of the current frame
  double time = 0;              // scaled seconds since the process started
  double unscaledTime = 0;
  float fixedDeltaTime = 0.02f;  // one physics step, in scaled seconds
  long frameCount = 0;
};

}  // namespace vx
