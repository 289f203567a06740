// The keypad's clear key: a press clicks and empties the four PIN slots.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/ui/text.h"

class DeletSimv : public vx::Component {
  VX_COMPONENT(DeletSimv)
 public:
  vx::CompRef<vx::AudioSource> audioSource;
  vx::CompRef<vx::Text> txt1, txt2, txt3, txt4;

  void fields(vx::FieldVisitor& f) override {
    f("audioSource", audioSource);
    f("txt1", txt1);
    f("txt2", txt2);
    f("txt3", txt3);
    f("txt4", txt4);
  }
  void onPointerDown() override;
};
