// The level texts: 67 questions, hints and victory lines in Russian and English, each kind and
// language one string with the levels' entries separated by '#'. At each load the entries of the
// level being played go into the game view's text fields, in the interface language (settled
// first, so a new process never shows its first level in the other language). A string with
// fewer entries than levels shows the missing ones as empty; the content check reports them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/text.h"

class LevelTextData : public vx::Component {
  VX_COMPONENT(LevelTextData)
 public:
  vx::CompRefList<vx::Text> textinfo;  // 0: level number, 1: victory line, 2: hint
  vx::ObjRef juk;                      // shown on level index 43 only
  vx::CompRef<vx::Text> textqest;      // the question
  std::string _textQuestionsRU, _textQuestionsEN;
  std::string _textHintsRU, _textHintsEN;
  std::string _textVictoriosRU, _textVictoriosEN;

  // The strings split into their entries (never empty once filled).
  using Entries = std::shared_ptr<const std::vector<std::string>>;
  Entries massivTextQuestionsRU, massivTextQuestionsEN;
  Entries massivTextHintsRU, massivTextHintsEN;
  Entries massivTextVictoriosRU, massivTextVictoriosEN;

  void fields(vx::FieldVisitor& f) override;
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void start() override;

  void LoadingText();
  // The texts of the level filled at this load written again, in the interface language as it
  // is now (a switch of language in the settings).
  void refill();

  // Splits at every '#', keeping empty entries.
  static std::vector<std::string> split(const std::string& s);
  // split(s), made once for each text a thread meets and shared from then on: every load copies
  // the scene's strings, and their entries need not be made again each time.
  static Entries entriesOf(const std::string& s);
  // The level indices (0..66, "3, 40") whose entry is empty or missing; empty when none is.
  static std::string levelsWithoutText(const std::vector<std::string>& entries);

 private:
  void fill(int level);
  int filled_ = -1;  // the level whose texts this load shows
};
