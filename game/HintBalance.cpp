/*
 * Copies the shared hint count into its own object's Text, which it looks up again on each update.
 */
#include "game/HintBalance.h"

#include <string>

#include "engine/content/issues.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/HelpTips.h"

VX_REGISTER_COMPONENT(HintBalance);

void HintBalance::check(vx::ComponentCheck& c) const {
  if (!gameObject().getComponent<vx::Text>()) c.error("", "needs a Text on its object");
}

void HintBalance::update() {
  if (auto* t = gameObject().getComponent<vx::Text>()) {
    std::string shown = std::to_string(static_cast<int>(HelpTips::numberOfTips));
    // Assigned only when the digits differ.
    if (t->text != shown) t->text = std::move(shown);
  }
}
