/*
 * Opens the level the player has reached, keeps the map buttons in step with progress, and moves
 * progress on when a level is won. On start the stored Level and Exit are read, put in range and
 * copied to the statics, and only then is a level root opened and the map painted. A win arrives
 * through the static winPanel callback, raises the statics, writes them to prefs and shows the
 * panel that follows. ButtAdsNext changes the same statics and keys, so both must keep levelNow at
 * most level and below LEVEL_COUNT.
 */
#include "game/GameManager.h"

#include <string>

#include "ads/GoogleMobileAdsDemoScript.h"
#include "engine/content/issues.h"
#include "engine/content/load_needs.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/ads.h"
#include "engine/physics/collider2d.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/HelpTips.h"
#include "game/LevelTextData.h"
#include "game/PrefabTrueManager.h"
#include "game/keys.h"

VX_REGISTER_COMPONENT(GameManager);

vx::StaticValue<GameManager::Win> GameManager::winPanel{"GameManager.winPanel", nullptr};
vx::Static<int> GameManager::levelNow{"GameManager.levelNow", 0};
// Levels solved so far, which is also the index of the newest open level: 5 means 0 to 4 are
// solved and 5 is open. At LEVEL_COUNT all are solved and the number is no longer a valid index.
vx::Static<int> GameManager::level{"GameManager.level", 0};

void GameManager::fields(vx::FieldVisitor& f) {
  f("KvadratLVL", KvadratLVL);
  f("levels", levels);
  f("ZnakVopros", ZnakVopros);
  f("Galochka", Galochka);
  f("KvadratSFonom", KvadratSFonom);
  f("_panelAfterLevel", _panelAfterLevel);
  f("_panelAllLevels", _panelAllLevels);
  f("_panelAfterAdsLevel", _panelAfterAdsLevel);
  f("_panelToolTips", _panelToolTips);
  f("_levelDeveloper", _levelDeveloper);
  f("textData", textData);
}

const vx::MethodList& GameManager::methods() const {
  static const vx::MethodList m{
      vx::method("WinActivePanel", &GameManager::WinActivePanel),
      vx::method("SaveButtonTransitionsLevel", &GameManager::SaveButtonTransitionsLevel),
      vx::method("DisablePanelAfterLevel", &GameManager::DisablePanelAfterLevel),
      vx::method("ActiveAndDisablePanelHelp", &GameManager::ActiveAndDisablePanelHelp),
      vx::method("ActiveAndDisablePanelAfterAds", &GameManager::ActiveAndDisablePanelAfterAds),
  };
  return m;
}

void GameManager::check(vx::ComponentCheck& c) const {
  if (static_cast<int>(KvadratLVL.size()) != LEVEL_COUNT)
    c.error("KvadratLVL", "needs one map button per level (" + std::to_string(LEVEL_COUNT) +
                              "), has " + std::to_string(KvadratLVL.size()));
  if (static_cast<int>(levels.size()) != LEVEL_COUNT)
    c.error("levels", "needs one root per level (" + std::to_string(LEVEL_COUNT) + "), has " +
                          std::to_string(levels.size()));
  for (size_t i = 0; i < KvadratLVL.size(); ++i) {
    vx::GameObject* b = KvadratLVL[i].raw();
    std::string f = "KvadratLVL[" + std::to_string(i) + "]";
    if (!b) {
      c.error(f, "is not set");
      continue;
    }
    // The object's name must be its index, so slot 12 holds a button named "12"; this catches a
    // swapped or shifted list.
    if (b->name() != std::to_string(i))
      c.error(f, "the button of level " + std::to_string(i) + " is named \"" + b->name() + "\"");
    if (!b->getComponent<vx::Image>()) c.error(f, "has no Image (its background)");
    if (!b->getComponent<vx::Collider2D>()) c.error(f, "has no 2D collider");
    // The same path SaveButtonTransitionsLevel takes to the icon. A missing icon is skipped
    // silently there, so it has to be reported here.
    vx::GameObject* icon = b->child(0) ? b->child(0)->child(0) : nullptr;
    if (!icon || !icon->getComponent<vx::Image>())
      c.error(f, "needs an Image as the first child of its first child (the status icon)");
  }
  for (size_t i = 0; i < levels.size(); ++i) {
    vx::GameObject* l = levels[i].raw();
    std::string f = "levels[" + std::to_string(i) + "]";
    if (!l)
      c.error(f, "is not set");
    else if (l->activeSelf())
      c.error(f, "level roots are inactive in the scene; the controller opens one");
  }
  // Names and references pair up by position, and the loop bound 5 must change with them.
  const char* panels[] = {"_panelAfterLevel", "_panelAllLevels", "_panelAfterAdsLevel",
                          "_panelToolTips", "_levelDeveloper"};
  const vx::ObjRef* refs[] = {&_panelAfterLevel, &_panelAllLevels, &_panelAfterAdsLevel,
                              &_panelToolTips, &_levelDeveloper};
  for (int i = 0; i < 5; ++i)
    if (!refs[i]->raw()) c.error(panels[i], "is not set");
  if (!textData.rawBase()) c.error("textData", "is not set");
  // After the last level the development panel stays until the player leaves it: it needs a
  // live button of its own.
  if (vx::GameObject* dev = _levelDeveloper.raw()) {
    bool hasButton = false;
    // A std::function, since the lambda has to call itself to walk down the tree. A button counts
    // when its object's own active flag is on and onClick is not empty.
    std::function<void(vx::GameObject&)> look = [&](vx::GameObject& o) {
      if (auto* b = o.getComponent<vx::Button>(); b && o.activeSelf() && !b->onClick.empty())
        hasButton = true;
      for (auto& ch : o.children()) look(*ch);
    };
    look(*dev);
    if (!hasButton)
      c.error("_levelDeveloper", "needs a button that leads on (for example to the main menu)");
  }
  if (ZnakVopros.name.empty()) c.error("ZnakVopros", "is not set");
  if (Galochka.name.empty()) c.error("Galochka", "is not set");
  if (KvadratSFonom.name.empty()) c.error("KvadratSFonom", "is not set");
}

// Keys that are absent leave the passed values as they are, so with nothing stored the game goes
// on from the statics. Nothing is written back to prefs: the corrected numbers are only in the
// result.
GameManager::Progress GameManager::storedProgress(const vx::Prefs& prefs, Progress now, bool warn) {
  if (prefs.hasKey(keys::Exit)) now.levelNow = prefs.getInt(keys::Exit);
  if (prefs.hasKey(keys::Level)) now.level = prefs.getInt(keys::Level);
  // Stored values come only from this game, unless something else wrote the file: a value out
  // of range would index past the level arrays.
  auto warning = [warn](const std::string& line) {
    if (warn) vx::Log::warning(line);
  };
  const int l = now.level, n = now.levelNow;
  if (l < 0 || l > LEVEL_COUNT) {
    warning("stored \"Level\" " + std::to_string(l) + " is out of range 0..67; using " +
            std::to_string(l < 0 ? 0 : LEVEL_COUNT));
    now.level = l < 0 ? 0 : LEVEL_COUNT;
  }
  if (n < 0 || n > LEVEL_COUNT - 1) {
    warning("stored \"Exit\" " + std::to_string(n) + " is out of range 0..66; using " +
            std::to_string(n < 0 ? 0 : LEVEL_COUNT - 1));
    now.levelNow = n < 0 ? 0 : LEVEL_COUNT - 1;
  }
  // Both numbers must be in range before this comparison: Level -1 with Exit 0 has become 0 and 0
  // by now and passes. Level 3 with Exit 9 plays level 3, the newest open one.
  if (now.levelNow > now.level) {
    const int capped = now.level < LEVEL_COUNT ? now.level : LEVEL_COUNT - 1;
    warning("stored \"Exit\" " + std::to_string(now.levelNow) + " is above \"Level\" " +
            std::to_string(now.level) + "; playing level " + std::to_string(capped));
    now.levelNow = capped;
  }
  return now;
}

void GameManager::readProgress() {
  const Progress p = storedProgress(engine().prefs(), {level, levelNow}, true);
  level = p.level;
  levelNow = p.levelNow;
}

namespace {
// A load of the scene opens the level the store names: its file must be in before the copy.
const bool kLevelNeeded =
    vx::LoadNeeds::add("Game", [](const vx::Engine& e, std::vector<std::string>& paths) {
      if (!e.hasPrefs()) return;
      // Has to pick the same level as readProgress, hence the shared function. Warnings are off
      // because start() reads the values again and reports them.
      const auto p = GameManager::storedProgress(
          e.prefs(), {GameManager::level, GameManager::levelNow}, false);
      paths.push_back("Levels/" + std::to_string(p.levelNow));
    });
}  // namespace

void GameManager::start() {
  // The callback outlives this load; once this controller is gone it must not be called.
  vx::CompRef<GameManager> self(this);
  winPanel = [self] {
    if (GameManager* g = self.get())
      g->WinActivePanel();
    else
      vx::Log::error("success marker: the level controller of that scene load is gone");
  };
  // levelNow must be settled before the root is chosen, and level before the map is painted below.
  readProgress();
  int now = levelNow;
  if (now >= 0 && now < static_cast<int>(levels.size()))
    if (vx::GameObject* root = levels[static_cast<size_t>(now)].get()) root->setActive(true);
  SaveButtonTransitionsLevel();
  if (LevelTextData* t = textData.get()) t->LoadingText();
  if (GoogleMobileAdsDemoScript::Reklama == 1) engine().ads().loadInterstitial();
}

void GameManager::SaveButtonTransitionsLevel() {
  const int n = static_cast<int>(KvadratLVL.size());
  const int l = level;
  if (l <= 0) return;  // the scene as saved shows a first start
  auto icon = [](vx::GameObject* b) -> vx::Image* {
    vx::GameObject* c = b && b->child(0) ? b->child(0)->child(0) : nullptr;
    return c ? c->getComponent<vx::Image>() : nullptr;
  };
  // With level 3, buttons 0 to 2 get Galochka. Each pass also puts ZnakVopros on the next button
  // and the following pass overwrites it, so the mark stays on button 3 alone. A repeated run
  // gives the same result, so start() and a win can both call this.
  for (int i = 0; i < l && i < n; ++i) {
    vx::GameObject* b = KvadratLVL[static_cast<size_t>(i)].get();
    if (b) {
      if (vx::Image* im = icon(b)) im->picture = Galochka;
      if (vx::Image* bg = b->getComponent<vx::Image>()) bg->picture = KvadratSFonom;
    }
    if (l != n && i + 1 < n) {
      vx::GameObject* next = KvadratLVL[static_cast<size_t>(i + 1)].get();
      if (vx::Image* im = icon(next)) im->picture = ZnakVopros;
      if (auto* col = next ? next->getComponent<vx::Collider2D>() : nullptr) col->setEnabled(true);
    }
    // With everything solved there is no next button to unlock, so each button enables its own
    // collider, button 0 included.
    if (l >= n && b)
      if (auto* col = b->getComponent<vx::Collider2D>()) col->setEnabled(true);
  }
}

void GameManager::WinActivePanel() {
  // A second call on the same controller would move progress on twice.
  if (first) return;
  auto hide = [](const vx::ObjRef& r) {
    if (vx::GameObject* o = r.get()) o->setActive(false);
  };
  hide(_panelAllLevels);
  hide(_panelAfterAdsLevel);
  hide(_panelToolTips);
  vx::Prefs& prefs = engine().prefs();
  if (levelNow <= LEVEL_COUNT - 2) {
    if (vx::GameObject* p = _panelAfterLevel.get()) p->setActive(true);
    // Winning the newest level raises both numbers: 5 and 5 become 6 and 6, and the map is
    // repainted. Winning level 3 again with level at 5 only moves levelNow to 4.
    if (levelNow == level) {
      level = level + 1;
      levelNow = level.get();
      prefs.setInt(keys::Level, level);
      prefs.setInt(keys::Exit, levelNow);
      SaveButtonTransitionsLevel();
    } else {
      levelNow = levelNow + 1;
      prefs.setInt(keys::Exit, levelNow);
    }
    AdvertisingBetweenLevels();
  } else {
    // levelNow stays at the last index, because LEVEL_COUNT would be past the end of the level
    // list.
    level = LEVEL_COUNT;
    SaveButtonTransitionsLevel();
    prefs.setInt(keys::Level, LEVEL_COUNT);
    if (vx::GameObject* d = _levelDeveloper.get()) d->setActive(true);
  }
  prefs.flush();
  first = true;
}

void GameManager::DisablePanelAfterLevel() {
  if (vx::GameObject* p = _panelAfterLevel.get()) p->setActive(false);
}

void GameManager::AdvertisingBetweenLevels() {
  if (GoogleMobileAdsDemoScript::Reklama != 1) return;
  // levelNow has already moved on here, so winning level 1 (now 2) gets past this test and winning
  // level 2 (now 3) does not.
  if (levelNow % 2 != 0) return;
  // The clock stops even when no advert is ready; the player's next press starts it again.
  engine().time().timeScale = 0;
  if (engine().ads().interstitialReady()) RequestInterstitial();
}

void GameManager::RequestInterstitial() {
  engine().ads().showInterstitial();
}

void GameManager::ActiveAndDisablePanelHelp(bool active) {
  auto show = [](const vx::ObjRef& r, bool on) {
    if (vx::GameObject* o = r.get()) o->setActive(on);
  };
  // Closing comes before the checks below: it is free and works even while a success is pending.
  if (!active) {
    show(_panelToolTips, false);
    show(_panelAllLevels, true);
    return;
  }
  // Tested before the hint is spent, so a refused opening costs nothing.
  if (successPending(engine())) return;
  // Opening help on the newest level costs one hint each time; on a level already solved it is
  // free. With no hints left the panels stay as they are.
  if (levelNow == level) {
    vx::Prefs& prefs = engine().prefs();
    HelpTips::readStoredCountOnce(prefs);
    if (HelpTips::numberOfTips <= 0) return;
    HelpTips::spend(prefs, 1);
    prefs.flush();
  }
  show(_panelToolTips, true);
  show(_panelAllLevels, false);
}

void GameManager::ActiveAndDisablePanelAfterAds(bool active) {
  // Only opening is held back by a pending success; closing still brings the level list back.
  if (active && successPending(engine())) return;
  if (vx::GameObject* p = _panelAfterAdsLevel.get()) p->setActive(active);
  if (vx::GameObject* p = _panelAllLevels.get()) p->setActive(!active);
}

bool GameManager::successPending(const vx::Engine& engine) {
  bool pending = false;
  // The callback returns nothing that could stop the walk, so once a marker is found `pending`
  // just spares later objects the component lookup. Objects that are not live do not count.
  engine.forEachObject([&](vx::GameObject& o) {
    if (!pending && o.live() && o.getComponent<PrefabTrueManager>()) pending = true;
  });
  return pending;
}
