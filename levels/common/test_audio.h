// A sound output for the level scripts' unit tests: it plays nothing and counts the clips
// started. Only *_test.cpp files include this header.
#pragma once

#include <map>
#include <string>

#include "engine/audio/audio.h"

namespace levels::test {

class CountingAudio : public vx::AudioOut {
 public:
  int play(const std::string& clip, bool, float) override {
    ++started[clip];
    return ++voices_;
  }
  void stop(int) override {}
  bool playing(int) override { return false; }
  void setVolume(int, float) override {}
  void setGlobalVolume(float) override {}
  float globalVolume() override { return 1; }
  void stopAll() override {}

  std::map<std::string, int> started;  // by clip name

 private:
  int voices_ = 0;
};

}  // namespace levels::test
