// The interface language and the interface texts. The language is 0 (Russian) or 1 (English),
// kept in the store's "localization". A first start on a device takes it from the system
// language: Russian, Ukrainian and Belarusian get Russian, every other language English.
//
// The language is settled (stored value, else the device's language, written at once) when the
// manager wakes, before any script of the scene starts, and again by anything that reads it
// before then (the level texts): every process shows its first level in the right language.
//
// Lang() writes every fixed text of the interface in the current language: the general texts
// (textUI; element 6 keeps the scene's text in both languages), the answer buttons inside
// levels, the daily-bonus day labels and claim captions, and the shop's price labels. A stored
// value other than 0 or 1 leaves every text as the scene holds it.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/statics.h"
#include "engine/ui/text.h"

namespace vx {
class Engine;
}

class LocalizationManager : public vx::Component {
  VX_COMPONENT(LocalizationManager)
 public:
  // 0 Russian, 1 English.
  static vx::Static<int> localization;

  static constexpr int kTextCount = 36;
  static constexpr int kShopCount = 6;
  static constexpr int kDayCount = 7;
  // The element of textUI that keeps its scene text.
  static constexpr int kUnwritten = 6;

  vx::CompRefList<vx::Text> textUI;
  vx::CompRefList<vx::Text> textUIShop;
  vx::CompRefList<vx::Text> dayTextDaily;
  vx::CompRefList<vx::Text> takeTextDaily;
  vx::CompRefList<vx::Text> buttonTextInTheLevel;

  void fields(vx::FieldVisitor& f) override;
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;
  void awake() override;
  void start() override;

  void Lang();

  // Stored "localization", else chosen from the device's language and stored (flushed).
  static void settleLanguage(vx::Engine& engine);
  // 0 for Russian, Ukrainian and Belarusian ("ru", "uk-UA", "BE"), 1 for anything else.
  static int languageForDevice(const std::string& code);

  // The tables, by language (0 Russian, 1 English); entry kUnwritten of textFor is empty.
  static const char* textFor(int index, int language);
  static const char* shopTextFor(int index, int language);
  static int fontSizeFor(int index, int language);  // 0: the element keeps its size
  static std::string dayLabel(int index, int language);
  static const char* claimCaption(int language);
  static const char* answerCaption(int language);
};
