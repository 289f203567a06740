/*
 * Takes the mixed juice and then the mint into the glass, and signals success once both are in.
 * onTriggerStay2D runs the two steps and records them in `w2` and `w1`, which update() polls each
 * frame. A blender showing another picture goes the failure way instead, where `t` blocks repeats
 * until Inv loads the scene again.
 */
#include "levels/cocktail/TrigStakan.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(TrigStakan);

void TrigStakan::fields(vx::FieldVisitor& f) {
  f("littleMind", littleMind);
  f("glass", glass);
  f("magenta", magenta);
  f("_audioSource", _audioSource);
  f("_spriteRenderer", _spriteRenderer);
  f("_prefabTrue", _prefabTrue);
  f("_prefabFalse", _prefabFalse);
}

const vx::MethodList& TrigStakan::methods() const {
  static const vx::MethodList m{vx::method("Inv", &TrigStakan::Inv)};
  return m;
}

void TrigStakan::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  std::string level = levels::levelOf(gameObject());
  if (!_spriteRenderer.rawBase()) c.error("_spriteRenderer", level + ": no juice to pour");
  if (magenta.name.empty()) c.error("magenta", level + ": no picture of the juice to pour");
  if (!glass.raw()) c.error("glass", level + ": no filled glass to show");
  if (!littleMind.raw()) c.error("littleMind", level + ": no mint to show in the glass");
}

void TrigStakan::pour(vx::SpriteRenderer& juice) {
  if (vx::AudioSource* a = _audioSource.get()) a->play();
  // Keeping the picture matters: while the blender stays over the glass, the next step still finds
  // `magenta` and returns, where a cleared picture would count as a wrong pour.
  juice.setEnabled(false);  // it stops drawing; its picture stays
  if (vx::GameObject* g = glass.get()) g->setActive(true);
  w2 = 1;
}

void TrigStakan::onTriggerStay2D(vx::Collider2D& other) {
  const std::string& tag = other.gameObject().tag();
  // Mint needs the pour first. Being a stay event, this is tested again on later steps, so mint
  // already lying here is taken once `w2` becomes 1.
  if (tag == "Myata" && w2 == 1) {
    engine().destroy(&other.gameObject());
    if (vx::GameObject* m = littleMind.get()) m->setActive(true);
    w1 = 1;
  } else if (tag == "Miks") {
    vx::SpriteRenderer* juice = _spriteRenderer.get();
    if (t || !juice) return;
    if (juice->picture == magenta) {
      // Only a blender that still holds its juice pours, once: not again on every step while
      // it stays over the glass, nor after the win has reset the counters.
      if (w2 == 0 && juice->enabled()) pour(*juice);
      return;
    }
    // An unmixed blender has an empty result picture, which also differs from `magenta` and lands
    // here.
    levels::spawnAtPointer(*this, _prefabFalse);
    invoke("Inv", 0.5f);
    t = true;
  }
}

void TrigStakan::update() {
  if (w1 != 1 || w2 != 1) return;
  levels::spawnAtPointer(*this, _prefabTrue);
  // Clearing both counters makes the marker appear once rather than on every frame.
  w1 = 0;
  w2 = 0;
}

void TrigStakan::Inv() {
  engine().loadScene("Game");
}
