// The phone's fingerprint pad. Holding the pointer on it for timeUnlock seconds (scaled time)
// unlocks the phone: the home screen shows and the success marker appears at the finger. Letting
// go or sliding off before that is a wrong try, one failure per hold (a lifted finger is released
// and leaves the pad in the same frame). The PIN display is a decoy: its fourth digit always fails
// and no code is ever accepted.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/ui/text.h"

class WinMbLvl : public vx::Component {
  VX_COMPONENT(WinMbLvl)
 public:
  vx::CompRef<vx::AudioSource> audioSource;
  vx::CompRef<vx::Text> txt1, txt2, txt3, txt4;
  vx::ObjRef _prefabFalse, _prefabTrue;
  float timeUnlock = 1.5f;
  vx::ObjRef _panelUnlock;
  bool t = false;

  void fields(vx::FieldVisitor& f) override {
    f("audioSource", audioSource);
    f("txt1", txt1);
    f("txt2", txt2);
    f("txt3", txt3);
    f("txt4", txt4);
    f("_prefabFalse", _prefabFalse);
    f("_prefabTrue", _prefabTrue);
    f("timeUnlock", timeUnlock);
    f("_panelUnlock", _panelUnlock);
  }
  void check(vx::ComponentCheck& c) const override;

  // A digit typed on the keypad: it fills the first empty slot; the fourth one is a failure.
  void ClickNumber(int number);

  void onPointerDown() override;
  void onPointerEnter() override;
  void onPointerUp() override;
  void onPointerExit() override;

 private:
  void beginHold();
  void endHold();
  vx::Routine unlockAfterHold();
  bool holding_ = false;
};
