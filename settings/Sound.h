// The sound and music switches of the settings. Sound is the global volume (the music keeps
// playing silently while it is off); music starts and stops the one background-music player,
// found on the object named "Ôîíîâàÿ Ìóçûêà" (the name as stored, character for character).
// "SaveSound" (any non-zero value is on) and "SaveMyz" (1 on, 0 off, anything else changes
// nothing) keep them; both are restored when the component starts, so it sits on an object that
// starts with the scene. With no key stored nothing changes: full volume, and the music as the
// scene sets its player up.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"

class Sound : public vx::Component {
  VX_COMPONENT(Sound)
 public:
  // The background-music object's name.
  static constexpr const char* kMusicObject = "Ôîíîâàÿ Ìóçûêà";

  int sound = 0;
  int music = 0;
  bool isPress = false;  // music is off: the next press turns it on
  vx::CompRef<vx::AudioSource> _audioSource;
  vx::Picture musicOff;
  vx::Picture musicOn;
  vx::CompRef<vx::Image> _buttonMusic;
  bool isSwitching = false;  // sound is off: the next press turns it on
  vx::Picture _off;
  vx::Picture _on;
  vx::CompRef<vx::Image> soundImage;

  void fields(vx::FieldVisitor& f) override {
    f("musicOff", musicOff);
    f("musicOn", musicOn);
    f("_buttonMusic", _buttonMusic);
    f("_off", _off);
    f("_on", _on);
    f("soundImage", soundImage);
  }
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void start() override;

  void ButtonSwitchSound();
  void SwitchMusicOnOff();

 private:
  void LoadingSoundEnterApp();
  void Music();
  void showSound(const vx::Picture& p);
  void showMusic(const vx::Picture& p);
  void playMusic();
  void stopMusic();
};
