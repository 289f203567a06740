/*
 * Skips the current level on a button press, then saves and loads the Game scene, whose controller
 * reads the progress written here. A press does nothing while GameManager reports a pending
 * success, or when the newest level is to be skipped with fewer than two hints.
 */
#include "game/ButtAdsNext.h"

#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "game/GameManager.h"
#include "game/HelpTips.h"
#include "game/keys.h"

VX_REGISTER_COMPONENT(ButtAdsNext);

const vx::MethodList& ButtAdsNext::methods() const {
  static const vx::MethodList m{
      vx::method("ClickButtonNextLevelForAds", &ButtAdsNext::ClickButtonNextLevelForAds)};
  return m;
}

void ButtAdsNext::ClickButtonNextLevelForAds() {
  if (GameManager::successPending(engine())) return;
  vx::Prefs& prefs = engine().prefs();
  if (GameManager::levelNow >= GameManager::LEVEL_COUNT - 1) {
    // The last level: everything counts as solved and the last level starts again.
    GameManager::level = GameManager::LEVEL_COUNT;
    prefs.setInt(keys::Level, GameManager::LEVEL_COUNT);
  } else if (GameManager::levelNow == GameManager::level) {
    HelpTips::readStoredCountOnce(prefs);
    if (HelpTips::numberOfTips < 2) return;
    HelpTips::spend(prefs, 2);
    GameManager::level = GameManager::level + 1;
    GameManager::levelNow = GameManager::level.get();
    prefs.setInt(keys::Exit, GameManager::levelNow);
    prefs.setInt(keys::Level, GameManager::level);
  } else {
    // Here levelNow is below level, so the step up lands on an open level: 3 with level 5 becomes
    // 4.
    GameManager::levelNow = GameManager::levelNow + 1;
    prefs.setInt(keys::Exit, GameManager::levelNow);
  }
  prefs.flush();
  engine().loadScene("Game");
}
