// A wrong answer that clicks first: the lamp's own switch. Every press plays its click, then
// spawns a failure marker at the finger (whose own sound follows).
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

class ButtNit : public vx::Component {
  VX_COMPONENT(ButtNit)
 public:
  vx::CompRef<vx::AudioSource> audioSource;
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override {
    f("audioSource", audioSource);
    f("_prefabFalse", _prefabFalse);
  }
  void check(vx::ComponentCheck& c) const override;
  void onPointerDown() override;
};
