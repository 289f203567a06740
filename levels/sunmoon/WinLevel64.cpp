/*
 * Reacts to a trigger entry by tag: it stops the dial, swaps the city's picture, switches on the
 * night sky and then asks for the success. Only that last step depends on `firstClick`; the others
 * run again on each entry.
 */
#include "levels/sunmoon/WinLevel64.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/common/pointer_world.h"

VX_REGISTER_COMPONENT(WinLevel64);

void WinLevel64::fields(vx::FieldVisitor& f) {
  f("_night", _night);
  f("spriteRenderer", spriteRenderer);
  f("_nightSity", _nightSity);
  f("_daySity", _daySity);
  f("_prefabTrue", _prefabTrue);
  f("rotateObject", rotateObject);
}

void WinLevel64::check(vx::ComponentCheck& c) const {
  levels::requireTemplate(c, *this, "_prefabTrue", _prefabTrue);
  std::string level = levels::levelOf(gameObject());
  if (!rotateObject.rawBase()) c.error("rotateObject", level + ": no dial to stop");
  if (!spriteRenderer.rawBase()) c.error("spriteRenderer", level + ": no city to darken");
  if (!_night.raw()) c.error("_night", level + ": no night sky to show");
}

void WinLevel64::onTriggerEnter2D(vx::Collider2D& other) {
  if (other.gameObject().tag() != "moon") return;
  // Nothing here enables the dial again, so it stays at the angle where the moon entered.
  if (RotateSunAndMoon* dial = rotateObject.get()) dial->setEnabled(false);
  if (vx::SpriteRenderer* city = spriteRenderer.get()) city->picture = _nightSity;
  if (vx::GameObject* night = _night.get()) night->setActive(true);
  // Outside the null tests above, so a missing dial, city or sky does not prevent the success.
  levels::rightAnswer(*this, _prefabTrue, firstClick);
}
