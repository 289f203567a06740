// A digit key of the phone's keypad: a press clicks and types its digit into the PIN display.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "levels/unlockhold/WinMbLvl.h"

class MeaningButton : public vx::Component {
  VX_COMPONENT(MeaningButton)
 public:
  vx::CompRef<vx::AudioSource> audioSource;
  vx::CompRef<WinMbLvl> levelManager;
  int _number = 0;

  void fields(vx::FieldVisitor& f) override {
    f("audioSource", audioSource);
    f("levelManager", levelManager);
    f("_number", _number);
  }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
