// Keeps one background-music object alive from the first load of the scene to the end of the
// process. Each reload brings a copy from the scene; the copy finds the survivor by the tag
// "music", switches itself off at once (so nothing finds it by name and its player never
// starts) and goes at the end of the frame. The music therefore runs on through a reload.
#pragma once

#include "engine/core/component.h"

class FonMusic : public vx::Component {
  VX_COMPONENT(FonMusic)
 public:
  static constexpr const char* kTag = "music";

  void check(vx::ComponentCheck& c) const override;
  void awake() override;
};
