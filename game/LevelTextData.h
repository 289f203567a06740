// The level texts: 67 questions, hints and victory lines in Russian and English, each kind and
// language one string with the levels' entries separated by '#'. At each load the entries of the
// level being played go into the game view's text fields, in the interface language (settled
// first, so a new process never shows its first level in the other language). A string with
// fewer entries than levels shows the missing ones as empty; the content check reports them.
#pragma once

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

  std::vector<std::string> massivTextQuestionsRU, massivTextQuestionsEN;
  std::vector<std::string> massivTextHintsRU, massivTextHintsEN;
  std::vector<std::string> massivTextVictoriosRU, massivTextVictoriosEN;

  void fields(vx::FieldVisitor& f) override;
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void start() override;

  void LoadingText();

  // Splits at every '#', keeping empty entries.
  static std::vector<std::string> split(const std::string& s);
  // The same into an existing list (its entries are reused; the list ends as split(s)).
  static void splitInto(const std::string& s, std::vector<std::string>& out);
  // The level indices (0..66, "3, 40") whose entry is empty or missing; empty when none is.
  static std::string levelsWithoutText(const std::vector<std::string>& entries);
};
