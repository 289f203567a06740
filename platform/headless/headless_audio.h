// Sound output without a sound device: voices are tracked (what plays, for how long) so tests
// can see that a sound started, is still playing or was stopped.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace vx {

class HeadlessAudio : public AudioOut {
 public:
  int play(const std::string& clip, bool loop, float volume) override;
  void stop(int voice) override;
  bool playing(int voice) override;
  void setVolume(int voice, float volume) override;
  void setGlobalVolume(float v) override { global_ = v; }
  float globalVolume() override { return global_; }
  void stopAll() override;

  // Real time passes for the sounds (they play on whatever the game's time scale is).
  void advance(float seconds);
  // A clip's length in seconds. Unset: the length of the game's WAV file of that name, one
  // second for a clip without one.
  std::function<float(const std::string&)> clipLength;

  struct Voice {
    std::string clip;
    bool loop = false;
    float volume = 1;
    float left = 0;
    bool playing = true;
  };
  const std::map<int, Voice>& voices() const { return voices_; }
  // Every clip started since the last reset, in order.
  std::vector<std::string> started;
  void resetRecords() { started.clear(); }

 private:
  std::map<int, Voice> voices_;
  int next_ = 1;
  float global_ = 1;
};

}  // namespace vx
