#include "levels/fruit/SplitMolekula.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"
#include "levels/fruit/Fruit.h"

VX_REGISTER_COMPONENT(SplitMolekula);

namespace {

bool shows(const vx::CompRef<vx::SpriteRenderer>& r, const vx::Picture& p) {
  vx::SpriteRenderer* picture = r.get();
  return picture && picture->picture == p;
}

}  // namespace

void SplitMolekula::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  std::string level = levels::levelOf(gameObject());
  const char* names[] = {"apple", "banana", "orange"};
  const vx::CompRef<vx::SpriteRenderer>* refs[] = {&apple, &banana, &orange};
  const vx::Picture* cuts[] = {&appleCut, &bananaCut, &orangeCut};
  const char* cutNames[] = {"appleCut", "bananaCut", "orangeCut"};
  for (int i = 0; i < 3; ++i) {
    if (!refs[i]->rawBase()) c.error(names[i], level + ": not set, the salad could never be ready");
    if (cuts[i]->name.empty())
      c.error(cutNames[i], level + ": not set, the salad could never be ready");
    const vx::Component* picture = refs[i]->rawBase();
    const Fruit* fruit = picture ? picture->gameObject().getComponent<Fruit>() : nullptr;
    if (fruit && fruit->cut != *cuts[i])
      c.error(cutNames[i],
              level + ": not the " + names[i] + "'s cut picture, the salad could never be ready");
  }
}

void SplitMolekula::update() {
  if (shows(apple, appleCut) && shows(banana, bananaCut) && shows(orange, orangeCut) && !t) {
    levels::spawnAt(*this, _prefabTrue, {0, -10, 0});
    t = true;
  }
}
