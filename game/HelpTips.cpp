/*
 * Holds one process-wide hint count, kept in step with the key keys::Help and redrawn every frame.
 * Credits go through add(), which reads the stored count before the first change. add() and
 * spend() write the key but leave the flush to their caller.
 */
#include "game/HelpTips.h"

#include <climits>
#include <cstdint>
#include <string>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "game/keys.h"
#include "game/start_checks.h"

VX_REGISTER_COMPONENT(HelpTips);

vx::Static<int> HelpTips::numberOfTips{"HelpTips.numberOfTips", 3};
vx::Static<bool> HelpTips::countRead{"HelpTips.countRead", false};

void HelpTips::check(vx::ComponentCheck& c) const {
  if (!textNumberOfTips.rawBase()) c.error("textNumberOfTips", "is not set");
  if (!buttonShop.raw()) c.error("buttonShop", "is not set");
  game::requireStartsWithScene(c, *this);
}

void HelpTips::start() {
  // Reads even when countRead is set; changes made here also write the key, so the stored value
  // matches the count.
  if (engine().hasPrefs()) readStoredCount(engine().prefs());
}

void HelpTips::update() {
  const int n = numberOfTips;
  if (vx::Text* t = textNumberOfTips.get()) t->text = std::to_string(n);
  if (vx::GameObject* shop = buttonShop.get()) shop->setActive(n <= 0);
}

void HelpTips::readStoredCount(const vx::Prefs& prefs) {
  // With no key stored, the count keeps its value and still counts as read.
  if (prefs.hasKey(keys::Help)) numberOfTips = prefs.getInt(keys::Help);
  countRead = true;
}

void HelpTips::readStoredCountOnce(const vx::Prefs& prefs) {
  if (!countRead) readStoredCount(prefs);
}

void HelpTips::credit(vx::Prefs& prefs, int amount) {
  add(prefs, amount);
  prefs.flush();
}

void HelpTips::add(vx::Prefs& prefs, int amount) {
  readStoredCountOnce(prefs);
  numberOfTips = saturatingAdd(numberOfTips, amount);
  prefs.setInt(keys::Help, numberOfTips);
}

void HelpTips::spend(vx::Prefs& prefs, int amount) {
  numberOfTips = saturatingAdd(numberOfTips, -amount);
  prefs.setInt(keys::Help, numberOfTips);
}

int HelpTips::saturatingAdd(int a, int b) {
  // Summed in 64 bits because int overflow is undefined; INT_MAX - 1 plus 40 comes back as
  // INT_MAX.
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}
