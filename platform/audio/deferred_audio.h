// Sound output that comes after the game has started: the browser build fetches the sounds once
// the first frame is drawn, and the real output (SDL2_mixer) opens only when they are there.
// Until then every sound is silent: a one-shot has ended as soon as it was asked for, a looping
// clip (the music, a level's hum) is kept and starts on the output the moment it is attached.
// Afterwards each call goes to the output.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio.h"

namespace vx {

class DeferredAudio : public AudioOut {
 public:
  // Hands over the output: the global volume is applied and the kept loops start on it. Later
  // calls replace nothing (the first output stays).
  void attach(std::unique_ptr<AudioOut> out);
  bool attached() const { return out_ != nullptr; }
  AudioOut* output() { return out_.get(); }
  // Whether a looping clip is playing on the output (the music has started).
  bool loopPlaying();

  int play(const std::string& clip, bool loop, float volume) override;
  void stop(int voice) override;
  bool playing(int voice) override;
  void setVolume(int voice, float volume) override;
  void setGlobalVolume(float v) override;
  float globalVolume() override { return global_; }
  void stopAll() override;

 private:
  struct Voice {
    std::string clip;
    bool loop = false;
    float volume = 1;
    int inner = 0;  // the output's voice; 0 before the output is there
  };
  // Forgets the one-shots the output has finished (the map would grow with every sound).
  void forgetEnded();

  std::unique_ptr<AudioOut> out_;
  std::map<int, Voice> voices_;
  int next_ = 1;
  float global_ = 1;
};

}  // namespace vx
