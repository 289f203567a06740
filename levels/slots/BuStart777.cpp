/*
 * A spin is a chain of delayed calls: ClickButton777 starts the reels, and each ActiveN step
 * schedules the next by name until Active4 places the marker. No state records that a spin is
 * running, so overlapping chains act on the same reels.
 */
#include "levels/slots/BuStart777.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"

VX_REGISTER_COMPONENT(BuStart777);

void BuStart777::fields(vx::FieldVisitor& f) {
  f("animation777", animation777);
  f("Target", Target);
  f("audioSource", audioSource);
  f("_prefabFalse", _prefabFalse);
}

const vx::MethodList& BuStart777::methods() const {
  // The delayed steps are listed beside the button's method because invoke() is given their names
  // as strings.
  static const vx::MethodList m{
      vx::method("ClickButton777", &BuStart777::ClickButton777),
      vx::method("Active1", &BuStart777::Active1),
      vx::method("Active2", &BuStart777::Active2),
      vx::method("Active3", &BuStart777::Active3),
      vx::method("Active4", &BuStart777::Active4),
  };
  return m;
}

void BuStart777::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  std::string level = levels::levelOf(gameObject());
  if (animation777.size() != kReels)
    c.error("animation777",
            level + ": needs 3 reel animators, has " + std::to_string(animation777.size()));
  // Runs to the list's own size, not kReels, so a list of the wrong length still has its entries
  // checked.
  for (size_t k = 0; k < animation777.size(); ++k)
    if (!animation777.items[k].rawBase())
      c.error("animation777", level + ": reel " + std::to_string(k) + " is not set");
  if (!Target.raw()) c.error("Target", level + ": no place for the spin's failure marker");
}

void BuStart777::reel(size_t k, bool on) const {
  if (vx::Animator* a = animation777[k]) a->setEnabled(on);
}

// The marker is due 2.65 + 0.1 + 0.1 + 0.2 = 3.05 s after the press.
void BuStart777::ClickButton777() {
  if (vx::AudioSource* a = audioSource.get()) a->play();
  invoke("Active1", 2.65f);
  for (size_t k = 0; k < kReels; ++k) reel(k, true);
}

void BuStart777::Active1() {
  reel(0, false);
  invoke("Active2", 0.1f);
}

void BuStart777::Active2() {
  reel(1, false);
  invoke("Active3", 0.1f);
}

void BuStart777::Active3() {
  invoke("Active4", 0.2f);
  reel(2, false);
}

void BuStart777::Active4() {
  vx::GameObject* t = Target.get();
  // Without a target the chain ends here and no marker appears.
  if (!t) return;
  instantiate(_prefabFalse, t->position(), 0, nullptr);
}
