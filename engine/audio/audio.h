// Sound output as a backend provides it: voices that play a named clip, a global volume and
// one music voice. Volume is 0..1.
#pragma once

#include <string>

namespace vx {

class AudioOut {
 public:
  virtual ~AudioOut() = default;
  // Starts a clip; returns a voice id (> 0), or 0 when the clip is unknown.
  virtual int play(const std::string& clip, bool loop, float volume) = 0;
  virtual void stop(int voice) = 0;
  virtual bool playing(int voice) = 0;
  virtual void setVolume(int voice, float volume) = 0;
  // The global volume scales every voice (0 silences the game).
  virtual void setGlobalVolume(float v) = 0;
  virtual float globalVolume() = 0;
  virtual void stopAll() = 0;
};

}  // namespace vx
