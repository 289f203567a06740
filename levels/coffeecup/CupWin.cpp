/*
 * Moves the cup's picture from empty to water, coffee and finally milk, as tagged objects enter
 * its trigger. The picture is the main state; `coffee` only remembers coffee that came before the
 * water. Milk ends in a success or failure marker, and what happens to the drop decides whether
 * another try is possible.
 */
#include "levels/coffeecup/CupWin.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(CupWin);

void CupWin::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  levels::requireTemplate(c, *this, "_prefabFalse", _prefabFalse);
  if (!_spriteRenderer.rawBase()) c.error("_spriteRenderer", "is not set: the cup would not fill");
  if (!dropMilk.raw()) c.error("dropMilk", "is not set: no milk could reach the cup");
}

void CupWin::onTriggerEnter2D(vx::Collider2D& other) {
  vx::SpriteRenderer* cup = _spriteRenderer.get();
  if (!cup) return;
  const std::string& tag = other.gameObject().tag();
  if (tag == "tea") {
    const vx::Picture& wanted = coffee ? cupCoffee : cupWater;
    // Water that would change nothing is skipped along with its sound, and a finished latte is not
    // turned back into coffee.
    if (cup->picture != wanted && cup->picture != cupMilk) {
      if (vx::AudioSource* a = _audioSource.get()) a->play();
      cup->picture = wanted;
    }
  }
  if (tag == "cfe") {
    coffee = true;
    // An empty cup keeps its picture here; the "tea" branch later reads `coffee` and goes straight
    // to `cupCoffee`.
    if (cup->picture == cupWater) cup->picture = cupCoffee;
  }
  if (tag == "drp") {
    if (cup->picture == cupCoffee) {
      if (vx::GameObject* drop = dropMilk.get()) engine().destroy(drop);
      cup->picture = cupMilk;
      levels::spawnAtPointer(*this, _prefabTrue);
    } else {
      // The drop is spent: hidden, it waits in the carton for the next tap.
      if (vx::GameObject* drop = dropMilk.get()) drop->setActive(false);
      levels::spawnAtPointer(*this, _prefabFalse);
    }
  }
}
