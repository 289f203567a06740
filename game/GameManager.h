// The level controller of the scene: at each load it opens the level to play, marks the level
// map and fills the level texts; when the level is won it advances and saves the progress and
// shows the after-level panel.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/statics.h"

#include "game/LevelTextData.h"

namespace vx {
class Prefs;
}

class GameManager : public vx::Component {
  VX_COMPONENT(GameManager)
 public:
  using Win = std::function<void()>;

  static constexpr int LEVEL_COUNT = 67;
  // The win callback of the current scene's level controller.
  static vx::StaticValue<Win> winPanel;
  // The level being played, 0..66.
  static vx::Static<int> levelNow;
  // Levels solved in order (the newest open level), 0..67.
  static vx::Static<int> level;

  std::vector<vx::ObjRef> KvadratLVL;  // the map buttons, by level
  std::vector<vx::ObjRef> levels;      // the level roots, by level
  vx::Picture ZnakVopros;              // icon of the open level
  vx::Picture Galochka;                // icon of a solved level
  vx::Picture KvadratSFonom;           // background of a solved level's button
  vx::ObjRef _panelAfterLevel;
  vx::ObjRef _panelAllLevels;
  vx::ObjRef _panelAfterAdsLevel;
  vx::ObjRef _panelToolTips;
  vx::ObjRef _levelDeveloper;
  vx::CompRef<LevelTextData> textData;
  bool first = false;

  void fields(vx::FieldVisitor& f) override;
  const vx::MethodList& methods() const override;
  void check(vx::ComponentCheck& c) const override;

  void start() override;

  void WinActivePanel();
  void SaveButtonTransitionsLevel();
  void DisablePanelAfterLevel();
  // The hint panel: opening it on the newest open level costs a hint; closing is free.
  void ActiveAndDisablePanelHelp(bool active);
  // The skip-level panel, opened and closed for free.
  void ActiveAndDisablePanelAfterAds(bool active);

  // A success marker of this load is on its way to the win (the half second before the
  // after-level panel). Hints and skips then do nothing: a skip would charge for a level already
  // won and lose the after-level panel. Once the win has run they act again (after the last
  // level, whose panels lead back to its buttons, it is an older level like any other).
  static bool successPending(const vx::Engine& engine);

  // Solved levels and the level to play, as the store holds them over the values in play (a key
  // not stored keeps its value), brought into the ranges above; `warn` logs what was out of them.
  struct Progress {
    int level = 0;
    int levelNow = 0;
  };
  static Progress storedProgress(const vx::Prefs& prefs, Progress now, bool warn);

 private:
  void AdvertisingBetweenLevels();
  void RequestInterstitial();
  void readProgress();
};
