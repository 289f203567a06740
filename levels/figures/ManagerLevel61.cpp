/*
 * Both trigger callbacks funnel into one helper that writes to a flag array shared with
 * CreatePrefabFalseLevel, so a slot keeps no record of its own of whether its figure is inside.
 */
#include "levels/figures/ManagerLevel61.h"

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "levels/common/content_checks.h"
#include "levels/figures/CreatePrefabFalseLevel.h"

VX_REGISTER_COMPONENT(ManagerLevel61);

void ManagerLevel61::check(vx::ComponentCheck& c) const {
  if (number < 1 || number > CreatePrefabFalseLevel::kSlots)
    c.error("number", levels::levelOf(gameObject()) + ": " + std::to_string(number) +
                          " is not a slot number (1 to 4)");
}

void ManagerLevel61::mark(const vx::Collider2D& other, bool inside) const {
  if (number < 1 || number > CreatePrefabFalseLevel::kSlots) return;
  if (other.gameObject().tag() != std::to_string(number)) return;
  // Slots count from 1 and the array from 0: slot 4 writes entry 3. The range test above keeps a
  // number such as 0 or 5 from writing outside the array.
  CreatePrefabFalseLevel::isEnter2D.ref()[static_cast<size_t>(number - 1)] = inside;
}

void ManagerLevel61::onTriggerEnter2D(vx::Collider2D& other) {
  mark(other, true);
}
void ManagerLevel61::onTriggerExit2D(vx::Collider2D& other) {
  mark(other, false);
}
