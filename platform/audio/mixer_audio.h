// Sound through SDL2_mixer: each clip a chunk loaded at its first play, at most one looping
// clip (the background music) streamed on the music channel, per-voice volumes scaled by the
// global volume.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "platform/audio/sound_catalog.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace vx {

class MixerAudio : public AudioOut {
 public:
  // Opens the sound device; nullptr (and nothing said) when there is none to open.
  static std::unique_ptr<MixerAudio> open(const SoundCatalog& sounds);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  int play(const std::string& clip, bool loop, float volume) override;
  void stop(int voice) override;
  bool playing(int voice) override;
  void setVolume(int voice, float volume) override;
  void setGlobalVolume(float v) override;
  float globalVolume() override { return global_; }
  void stopAll() override;

  // The application went to the background (sound pauses) or came back.
  void pauseAll(bool paused);

 private:
  explicit MixerAudio(const SoundCatalog& sounds);
  Mix_Chunk* chunk(const std::string& clip);
  void applyVolume(int voice);
  // The owner of a mixing channel, 0 to kChannels - 1.
  int& ownerOf(int channel) { return channelOwner_[static_cast<size_t>(channel)]; }

  struct Voice {
    int channel = -1;  // -1: the music channel
    float volume = 1;
  };
  const SoundCatalog& sounds_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<int, Voice> voices_;
  std::vector<int> channelOwner_;  // the voice that last started on each channel
  Mix_Music* music_ = nullptr;
  int musicVoice_ = 0;
  int next_ = 1;
  float global_ = 1;
};

}  // namespace vx
