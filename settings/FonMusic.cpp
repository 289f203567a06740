#include "settings/FonMusic.h"

#include "engine/audio/audio_source.h"
#include "engine/content/issues.h"
#include "engine/core/engine.h"

VX_REGISTER_COMPONENT(FonMusic);

void FonMusic::check(vx::ComponentCheck& c) const {
  const vx::GameObject& o = gameObject();
  if (o.tag() != kTag)
    c.error("", std::string("the music object carries the tag \"") + kTag + "\"");
  // Only whole trees survive a load: on a child it would keep its whole root alive.
  if (o.parent()) c.error("", "the music object is a root object");
  // The copy a reload brings must switch off before its player can start by itself.
  bool seenSelf = false;
  for (auto& comp : o.components()) {
    if (comp.get() == this)
      seenSelf = true;
    else if (dynamic_cast<const vx::AudioSource*>(comp.get()) && !seenSelf)
      c.error("", "FonMusic comes before the object's AudioSource, so a reload's copy never plays");
  }
}

void FonMusic::awake() {
  vx::GameObject& o = gameObject();
  if (engine().countWithTag(kTag) >= 2) {
    o.setActive(false);
    engine().destroy(&o);
  }
  engine().keepAcrossLoads(&o);
}
