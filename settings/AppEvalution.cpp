/*
 * Shows or hides the rating prompt according to one stored grade. Start reads it, and a grade of 1
 * swaps in the star picture and hides the prompt; the rate button writes that 1 itself and brings
 * about the same look at once, before opening the store page.
 */
#include "settings/AppEvalution.h"

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/device/sharing.h"
#include "engine/prefs/prefs.h"
#include "game/keys.h"
#include "game/start_checks.h"
#include "settings/links.h"

VX_REGISTER_COMPONENT(AppEvalution);

// Both names hold the same address; the rate button uses this one.
const char* const AppEvalution::URL_ANDROID = links::kStorePage;
const char* const AppEvalution::URL_IOS = links::kStorePage;

const vx::MethodList& AppEvalution::methods() const {
  static const vx::MethodList m{
      vx::method("ClickPlayMarketButton", &AppEvalution::ClickPlayMarketButton),
      vx::method("ClickPlayMarketClose", &AppEvalution::ClickPlayMarketClose)};
  return m;
}

void AppEvalution::check(vx::ComponentCheck& c) const {
  if (!levelX.raw()) c.error("levelX", "is not set");
  if (star.name.empty()) c.error("star", "is not set");
  if (!starImage.rawBase()) c.error("starImage", "is not set");
  game::requireStartsWithScene(c, *this);
}

void AppEvalution::start() {
  LoadingRate();
}

void AppEvalution::showRated() {
  if (vx::Image* im = starImage.get()) im->picture = star;
}

void AppEvalution::LoadingRate() {
  const vx::Prefs& prefs = engine().prefs();
  // With nothing stored, the prompt stays as the scene set it up.
  if (!prefs.hasKey(keys::PM)) return;
  grade = prefs.getInt(keys::PM);
  if (grade != 1) return;
  showRated();
  if (vx::GameObject* p = levelX.get()) p->setActive(false);
}

void AppEvalution::ClickPlayMarketButton() {
  grade = 1;
  if (vx::GameObject* p = levelX.get()) p->setActive(false);
  vx::Prefs& prefs = engine().prefs();
  prefs.setInt(keys::PM, 1);
  // Flushed before the link opens, because the player then leaves the game and the system may end
  // it in the background.
  prefs.flush();
  showRated();
  engine().links().openUrl(URL_ANDROID);
}

void AppEvalution::ClickPlayMarketClose() {
  if (vx::GameObject* p = levelX.get()) p->setActive(false);
}
