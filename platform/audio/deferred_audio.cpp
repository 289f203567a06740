/*
 * Plays through an audio output that may be attached later, handing out its own voice ids and
 * mapping each to the output's. Before attach, loops are kept with their latest volume and
 * one-shots are dropped; attach then starts the waiting loops.
 */
#include "platform/audio/deferred_audio.h"

#include <algorithm>

namespace vx {

void DeferredAudio::attach(std::unique_ptr<AudioOut> out) {
  if (out_ || !out) return;
  out_ = std::move(out);
  // Set before the first play, so waiting loops start at the requested global volume.
  out_->setGlobalVolume(global_);
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    v.inner = out_->play(v.clip, v.loop, v.volume);
    if (v.inner == 0)
      it = voices_.erase(it);
    else
      ++it;
  }
}

bool DeferredAudio::loopPlaying() {
  if (!out_) return false;
  return std::any_of(voices_.begin(), voices_.end(), [this](auto& entry) {
    return entry.second.loop && out_->playing(entry.second.inner);
  });
}

// Needs an attached output. Running it before each new voice keeps finished one-shots from piling
// up in the map.
void DeferredAudio::forgetEnded() {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (!it->second.loop && !out_->playing(it->second.inner))
      it = voices_.erase(it);
    else
      ++it;
  }
}

int DeferredAudio::play(const std::string& clip, bool loop, float volume) {
  if (clip.empty()) return 0;
  int id = next_++;
  if (!out_) {
    // Silent: a one-shot is over at once; a loop waits for the output.
    if (loop) voices_[id] = Voice{clip, loop, volume, 0};
    return id;
  }
  forgetEnded();
  int inner = out_->play(clip, loop, volume);
  // A failed play records no voice; its id is simply used up.
  if (inner == 0) return 0;
  voices_[id] = Voice{clip, loop, volume, inner};
  return id;
}

void DeferredAudio::stop(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (out_) out_->stop(it->second.inner);
  voices_.erase(it);
}

bool DeferredAudio::playing(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  // Without an output, a waiting loop counts as playing.
  return out_ ? out_->playing(it->second.inner) : it->second.loop;
}

void DeferredAudio::setVolume(int voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  if (out_) out_->setVolume(it->second.inner, volume);
}

void DeferredAudio::setGlobalVolume(float v) {
  global_ = v;
  if (out_) out_->setGlobalVolume(v);
}

void DeferredAudio::stopAll() {
  voices_.clear();
  if (out_) out_->stopAll();
}

}  // namespace vx
