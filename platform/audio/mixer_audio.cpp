/*
 * Plays clips by name on SDL2_mixer and keeps the caller's voice ids apart from the mixer's
 * channels. A play takes a fresh id and puts the clip on the music channel or on a free mixing
 * channel. voices_ remembers where it went, while channelOwner_ and musicVoice_ tell which voice
 * last took each place. Calls that take a voice id look it up first and ignore an unknown one.
 */
#include "platform/audio/mixer_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/core/log.h"

namespace vx {

namespace {

constexpr int kChannels = 16;

// Scales 0 to 1 onto the mixer's 0 to MIX_MAX_VOLUME (128), so 0.5 gives 64; values outside are
// clamped first.
int mixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Whether a sound server or a sound card could be there at all. Without one, trying to open a
// device only fills the terminal with the sound library's complaints (CI, Xvfb).
bool soundDevicePossible() {
  if (std::getenv("SDL_AUDIODRIVER")) return true;
  // With an error_code, exists reports a path it cannot look at as absent instead of throwing.
  std::error_code ec;
  if (std::filesystem::exists("/dev/snd", ec)) return true;
  if (std::getenv("PULSE_SERVER")) return true;
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"))
    for (const char* sock : {"/pulse/native", "/pipewire-0"})
      if (std::filesystem::exists(std::string(run) + sock, ec)) return true;
  return false;
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(const SoundCatalog& sounds) {
  if (!soundDevicePossible()) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // Undoes the init above, since there is no object yet whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<MixerAudio>(new MixerAudio(sounds));
}

MixerAudio::MixerAudio(const SoundCatalog& sounds) : sounds_(sounds), channelOwner_(kChannels, 0) {}

MixerAudio::~MixerAudio() {
  // Playback halts before anything is freed, and the music and chunks are freed while the mixer is
  // still open.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [name, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const std::string& clip) {
  auto it = chunks_.find(clip);
  if (it != chunks_.end()) return it->second;
  std::string file = sounds_.file(clip);
  Mix_Chunk* c = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
  if (!file.empty() && !c) Log::error("sound " + file + " cannot be loaded: " + Mix_GetError());
  // A failed load is kept as a null, so the clip is neither read nor logged again.
  chunks_[clip] = c;
  return c;
}

int MixerAudio::play(const std::string& clip, bool loop, float volume) {
  std::string file = sounds_.file(clip);
  if (file.empty()) return 0;
  int id = next_++;
  Voice v;
  v.volume = volume;
  // A loop takes the music channel when that is idle; a further loop asked for meanwhile becomes a
  // chunk repeated on a mixing channel.
  if (loop && (musicVoice_ == 0 || !Mix_PlayingMusic())) {
    // The background music streams from its file instead of sitting in memory whole.
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(file.c_str());
    if (!music_ || Mix_PlayMusic(music_, -1) != 0) return 0;
    musicVoice_ = id;
    v.channel = -1;
  } else {
    Mix_Chunk* c = chunk(clip);
    if (!c) return 0;
    // Channel -1 lets the mixer pick a free one; with all 16 busy it returns -1 and the play gives
    // 0.
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return 0;
    // The voice that had this channel before has ended.
    voices_.erase(ownerOf(ch));
    // With the old entry gone, a late setVolume on the old id finds nothing and cannot change the
    // new sound.
    ownerOf(ch) = id;
    v.channel = ch;
  }
  voices_[id] = v;
  applyVolume(id);
  return id;
}

void MixerAudio::applyVolume(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  int vol = mixVolume(it->second.volume * global_);
  if (it->second.channel < 0)
    Mix_VolumeMusic(vol);
  else
    Mix_Volume(it->second.channel, vol);
}

bool MixerAudio::playing(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  if (it->second.channel < 0) return musicVoice_ == voice && Mix_PlayingMusic();
  // An ended one-shot keeps its entry until its channel is reused, so the mixer has to be asked as
  // well.
  return ownerOf(it->second.channel) == voice && Mix_Playing(it->second.channel);
}

void MixerAudio::stop(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (it->second.channel < 0) {
    if (musicVoice_ == voice) {
      Mix_HaltMusic();
      musicVoice_ = 0;
    }
  } else if (ownerOf(it->second.channel) == voice) {
    Mix_HaltChannel(it->second.channel);
    ownerOf(it->second.channel) = 0;
  }
  voices_.erase(it);
}

void MixerAudio::setVolume(int voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  applyVolume(voice);
}

void MixerAudio::setGlobalVolume(float v) {
  global_ = std::clamp(v, 0.0f, 1.0f);
  // Each voice stores its own volume unscaled, so raising the global volume from 0 brings the old
  // balance back.
  for (auto& [id, voice] : voices_) applyVolume(id);
}

void MixerAudio::stopAll() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  voices_.clear();
  std::fill(channelOwner_.begin(), channelOwner_.end(), 0);
  musicVoice_ = 0;
}

void MixerAudio::pauseAll(bool paused) {
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace vx
