/*
 * Polls the active state of paired objects every frame and keeps no state of its own.
 */
#include "levels/mitten/Prv.h"

#include <string>

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "levels/common/content_checks.h"

VX_REGISTER_COMPONENT(Prv);

void Prv::check(vx::ComponentCheck& c) const {
  if (varej.size() < 6)
    c.error("varej", levels::levelOf(gameObject()) + ": " + std::to_string(varej.size()) +
                         " objects, three pairs need 6");
  for (size_t i = 0; i < varej.size(); ++i)
    if (!varej[i].raw())
      c.error("varej",
              levels::levelOf(gameObject()) + ": entry " + std::to_string(i) + " is not set");
}

void Prv::update() {
  // The bound on first + 1 protects the partner access: with 5 entries, pairs (0, 1) and (2, 3)
  // are handled and entry 4 is left alone.
  for (size_t first = 0; first + 1 < varej.size() && first < 6; first += 2) {
    vx::GameObject* a = varej[first].get();
    vx::GameObject* b = varej[first + 1].get();
    if (!a || !b) continue;
    if (!a->activeSelf()) b->setActive(true);
    // Reads b after the line above may have switched it on, so with both off only b comes on;
    // swapping the two lines would favour a.
    if (!b->activeSelf()) a->setActive(true);
  }
}
