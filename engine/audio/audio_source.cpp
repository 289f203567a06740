/*
 * Plays one clip at a time through the engine's audio output, with voice_ as the link between
 * calls: play() stores the backend's voice id, 0 meaning none, and the other methods reach the
 * backend through it only while the object is in a scene.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vx {

VX_REGISTER_COMPONENT(AudioSource);

void AudioSource::play() {
  if (!object() || !object()->inScene()) return;
  AudioOut& out = engine().audio();
  if (voice_) out.stop(voice_);
  voice_ = clip.name.empty() ? 0 : out.play(clip.name, loop, mute ? 0 : volume);
  if (!clip.name.empty() && !voice_)
    Log::warning("sound \"" + clip.name + "\" could not be played");
}

void AudioSource::stop() {
  if (voice_ && object() && object()->inScene()) engine().audio().stop(voice_);
  // Cleared even outside a scene, so onDestroy() after onDisable() stops nothing twice.
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  return voice_ && object() && object()->inScene() && engine().audio().playing(voice_);
}

void AudioSource::setMute(bool m) {
  mute = m;
  if (voice_ && object() && object()->inScene())
    engine().audio().setVolume(voice_, mute ? 0 : volume);
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}
void AudioSource::onDisable() {
  stop();
}
void AudioSource::onDestroy() {
  stop();
}

}  // namespace vx
