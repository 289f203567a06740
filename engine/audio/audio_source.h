// A sound source on an object: plays its clip through the backend's sound output.
#pragma once

#include "engine/core/component.h"

namespace vx {

class AudioSource : public Component {
  VX_COMPONENT(AudioSource)
 public:
  SoundClip clip;
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1;
  bool mute = false;

  void fields(FieldVisitor& f) override {
    f("clip", clip);
    f("loop", loop);
    f("playOnAwake", playOnAwake);
    f("volume", volume);
    f("mute", mute);
  }

  void play();
  void stop();
  bool isPlaying() const;
  void setMute(bool m);

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  int voice_ = 0;
};

}  // namespace vx
