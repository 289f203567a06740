// A wrong answer that clicks first: the lamp's own switch. Every press plays its click, then
// spawns a failure marker at the finger (whose own sound follows).
#pragma once

#include "engine/audio/audio_source.h"
#include "levels/answers/AnswerTap.h"

class ButtNit : public AnswerTap {
  VX_COMPONENT(ButtNit)
 public:
  vx::CompRef<vx::AudioSource> audioSource;

  ButtNit() : AnswerTap(Answer::Wrong, On::Press) {}
  void fields(vx::FieldVisitor& f) override {
    f("audioSource", audioSource);
    AnswerTap::fields(f);
  }
  void onPointerDown() override;
};
