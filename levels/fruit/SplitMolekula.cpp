/*
 * Polls three sprite renderers each frame and compares their pictures with the expected ones, so
 * the fruits need not report being cut. The content check looks for settings under which that
 * comparison could never hold.
 */
#include "levels/fruit/SplitMolekula.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"
#include "levels/fruit/Fruit.h"

VX_REGISTER_COMPONENT(SplitMolekula);

namespace {

// A reference that yields no renderer counts as not cut, which holds the success back.
bool shows(const vx::CompRef<vx::SpriteRenderer>& r, const vx::Picture& p) {
  vx::SpriteRenderer* picture = r.get();
  return picture && picture->picture == p;
}

}  // namespace

void SplitMolekula::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  std::string level = levels::levelOf(gameObject());
  // The rows refer to the component's own fields instead of copying them, and live only as long as
  // this call.
  const struct {
    const char *fruit, *cutField;
    const vx::CompRef<vx::SpriteRenderer>& picture;
    const vx::Picture& cut;
  } watched[] = {{"apple", "appleCut", apple, appleCut},
                 {"banana", "bananaCut", banana, bananaCut},
                 {"orange", "orangeCut", orange, orangeCut}};
  for (const auto& w : watched) {
    const vx::Component* picture = w.picture.rawBase();
    if (!picture) c.error(w.fruit, level + ": not set, the salad could never be ready");
    if (w.cut.name.empty())
      c.error(w.cutField, level + ": not set, the salad could never be ready");
    // An object without a Fruit passes, as it has no cut picture of its own to compare with.
    const Fruit* fruit = picture ? picture->gameObject().getComponent<Fruit>() : nullptr;
    if (fruit && fruit->cut != w.cut)
      c.error(w.cutField,
              level + ": not the " + w.fruit + "'s cut picture, the salad could never be ready");
  }
}

void SplitMolekula::update() {
  if (shows(apple, appleCut) && shows(banana, bananaCut) && shows(orange, orangeCut) && !t) {
    levels::spawnAt(*this, _prefabTrue, {0, -10, 0});
    // The pictures still match in later frames, so without this flag each of them would spawn
    // another marker.
    t = true;
  }
}
