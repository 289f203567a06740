// The slot machine's start: a spin plays its sound and runs the three reels for 2.65 s, stops
// them one after another (0.1 s apart) and, 0.2 s after the last, shows the failure marker at
// `Target`: the machine never pays. A press during a spin starts another chain beside it.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/render/animator.h"

class BuStart777 : public vx::Component {
  VX_COMPONENT(BuStart777)
 public:
  static constexpr size_t kReels = 3;

  vx::CompRefList<vx::Animator> animation777;  // one per reel; enabled spins it
  vx::ObjRef Target;
  vx::CompRef<vx::AudioSource> audioSource;
  vx::ObjRef _prefabFalse;

  void fields(vx::FieldVisitor& f) override;
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;

  void ClickButton777();

 private:
  void reel(size_t k, bool on) const;
  void Active1();
  void Active2();
  void Active3();
  void Active4();
};
