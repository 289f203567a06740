/*
 * Keeps a table of voices in place of real sound: a voice counts as playing while it is in the
 * table. Stopping removes it, and advance() removes one-shots whose time has run out, so without
 * advance() they never end.
 */
#include "platform/headless/headless_audio.h"

#include "platform/audio/sound_catalog.h"

namespace vx {

int HeadlessAudio::play(const std::string& clip, bool loop, float volume) {
  if (clip.empty()) return 0;
  Voice v;
  v.clip = clip;
  v.loop = loop;
  v.volume = volume;
  if (clipLength) {
    v.left = clipLength(clip);
  } else {
    // As long as the game's WAV file of that name lasts; a second when there is none.
    float s = SoundCatalog::shared().seconds(clip);
    v.left = s > 0 ? s : 1.0f;
  }
  int id = next_++;
  voices_[id] = v;
  // The record outlives the voice: stopping a sound does not take it out.
  started.push_back(clip);
  return id;
}

void HeadlessAudio::stop(int voice) {
  voices_.erase(voice);
}

bool HeadlessAudio::playing(int voice) {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.playing;
}

void HeadlessAudio::setVolume(int voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void HeadlessAudio::stopAll() {
  voices_.clear();
}

void HeadlessAudio::advance(float seconds) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    if (!v.loop) {
      v.left -= seconds;
      // A one-second clip advanced by 1.5 is at -0.5 and goes; loops are not counted down.
      if (v.left <= 0) {
        it = voices_.erase(it);
        continue;
      }
    }
    ++it;
  }
}

}  // namespace vx
