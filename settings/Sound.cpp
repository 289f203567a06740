/*
 * Drives two independent switches: sound sets the engine's global volume, music plays or stops a
 * single audio source. Start finds that source and then applies the stored choices. Each switch
 * has a flag, isSwitching for sound and isPress for music, that is true while it is off; the
 * buttons branch on the flag, so every path that changes the state must set it along with the
 * picture.
 */
#include "settings/Sound.h"

#include "engine/audio/audio.h"
#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/keys.h"
#include "game/start_checks.h"

VX_REGISTER_COMPONENT(Sound);

const vx::MethodList& Sound::methods() const {
  static const vx::MethodList m{vx::method("ButtonSwitchSound", &Sound::ButtonSwitchSound),
                                vx::method("SwitchMusicOnOff", &Sound::SwitchMusicOnOff)};
  return m;
}

void Sound::check(vx::ComponentCheck& c) const {
  const std::pair<const char*, const vx::Picture*> pictures[] = {
      {"musicOff", &musicOff}, {"musicOn", &musicOn}, {"_off", &_off}, {"_on", &_on}};
  for (auto& [name, p] : pictures)
    if (p->name.empty()) c.error(name, "is not set");
  if (!_buttonMusic.rawBase()) c.error("_buttonMusic", "is not set");
  if (!soundImage.rawBase()) c.error("soundImage", "is not set");
  game::requireStartsWithScene(c, *this);
}

void Sound::start() {
  // A reload's copy of the music object has switched itself off as it woke, so the live object
  // of that name is the one that survives.
  _audioSource.setBase(nullptr);
  if (vx::GameObject* o = engine().find(kMusicObject))
    _audioSource.setBase(o->getComponent<vx::AudioSource>());
  if (!_audioSource)
    vx::Log::error(std::string("Sound: no live object named \"") + kMusicObject +
                   "\" with an audio player; the music switch has nothing to play");
  // The source must be found before the stored settings are applied, since Music() may start or
  // stop it.
  LoadingSoundEnterApp();
  Music();
}

void Sound::showSound(const vx::Picture& p) {
  if (vx::Image* im = soundImage.get()) im->picture = p;
}

void Sound::showMusic(const vx::Picture& p) {
  if (vx::Image* im = _buttonMusic.get()) im->picture = p;
}

void Sound::playMusic() {
  // A track that already plays goes on: starting it again would restart it at every load.
  if (vx::AudioSource* a = _audioSource.get(); a && !a->isPlaying()) a->play();
}

void Sound::stopMusic() {
  if (vx::AudioSource* a = _audioSource.get()) a->stop();
}

void Sound::LoadingSoundEnterApp() {
  const vx::Prefs& prefs = engine().prefs();
  // With no stored choice, the volume, picture and flag stay as they are.
  if (!prefs.hasKey(keys::SaveSound)) return;
  sound = prefs.getInt(keys::SaveSound);
  // Any value but 0 counts as on, whereas the music setting below accepts exactly 1 or 0 and
  // ignores the rest.
  if (sound != 0) {
    engine().audio().setGlobalVolume(1);
    showSound(_on);
    isSwitching = false;
  } else {
    engine().audio().setGlobalVolume(0);
    showSound(_off);
    isSwitching = true;
  }
}

void Sound::Music() {
  const vx::Prefs& prefs = engine().prefs();
  if (!prefs.hasKey(keys::SaveMyz)) return;
  music = prefs.getInt(keys::SaveMyz);
  if (music == 1) {
    playMusic();
    showMusic(musicOn);
    isPress = false;
  } else if (music == 0) {
    showMusic(musicOff);
    stopMusic();
    isPress = true;
  }
}

// Pressed while isSwitching is false, it stores 0, mutes and sets the flag, so the next press
// takes the other branch and stores 1. Muting does not stop the music source, which keeps its
// place in the track.
void Sound::ButtonSwitchSound() {
  if (isSwitching) {
    sound = 1;
    isSwitching = false;
    engine().audio().setGlobalVolume(1);
    showSound(_on);
  } else {
    sound = 0;
    isSwitching = true;
    engine().audio().setGlobalVolume(0);
    showSound(_off);
  }
  vx::Prefs& prefs = engine().prefs();
  prefs.setInt(keys::SaveSound, sound);
  prefs.flush();
}

// Works without an audio source too: play and stop then do nothing, while the picture changes and
// the choice is saved for the next load.
void Sound::SwitchMusicOnOff() {
  if (isPress) {
    music = 1;
    showMusic(musicOn);
    isPress = false;
    playMusic();
  } else {
    showMusic(musicOff);
    music = 0;
    isPress = true;
    stopMusic();
  }
  vx::Prefs& prefs = engine().prefs();
  prefs.setInt(keys::SaveMyz, music);
  // Flushed on each press, so the choice survives if the process ends right after.
  prefs.flush();
}
