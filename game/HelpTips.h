// The hint counter: the player's hints ("tips"), the game's one currency. The count is a process
// static mirrored in the store's "Help" after every change; on screen it shows in a text field,
// and a button to the shop appears while the player has none.
//
// Everything that adds hints (the daily bonus, rewarded videos, the VK page link, purchases)
// goes through credit(): it reads the stored count first if this process has not read it yet,
// so a credit that runs before the counter starts never writes 3 + n over a saved count.
#pragma once

#include "engine/core/component.h"
#include "engine/core/statics.h"
#include "engine/ui/text.h"

namespace vx {
class Prefs;
}

class HelpTips : public vx::Component {
  VX_COMPONENT(HelpTips)
 public:
  // The hint count; 3 when the process starts.
  static vx::Static<int> numberOfTips;
  // "Help" has been read in this process (or there was none to read).
  static vx::Static<bool> countRead;

  vx::CompRef<vx::Text> textNumberOfTips;
  vx::ObjRef buttonShop;  // shown only while the player has no hints

  void fields(vx::FieldVisitor& f) override {
    f("textNumberOfTips", textNumberOfTips);
    f("buttonShop", buttonShop);
  }
  void check(vx::ComponentCheck& c) const override;
  void start() override;
  void update() override;

  // Reads "Help" into the count, when the store has it.
  static void readStoredCount(const vx::Prefs& prefs);
  // Reads "Help" once per process, before the first change of the count.
  static void readStoredCountOnce(const vx::Prefs& prefs);
  // Adds hints (saturating at the largest int), writes "Help" and flushes.
  static void credit(vx::Prefs& prefs, int amount);
  // As credit, for a caller that writes more keys with the hints and flushes them together.
  static void add(vx::Prefs& prefs, int amount);
  // Spends hints the caller has found there (after readStoredCountOnce); writes "Help", and the
  // caller flushes.
  static void spend(vx::Prefs& prefs, int amount);
  // a + b, held at the ends of the int range instead of wrapping round.
  static int saturatingAdd(int a, int b);
};
