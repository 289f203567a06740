// The purchase service of the desktop window and the browser page, where no store sells
// anything: a purchase asks the player to confirm it (the game's confirmation panel shows the
// question), Buy completes it and Cancel fails it as "UserCancelled". Completed purchases wait in
// a small store file of their own until the game acknowledges them, and are reported again at
// the next start when the game was ended before that, as a phone's store does.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/device/purchases.h"
#include "engine/prefs/prefs.h"

namespace vx {

class LocalPurchases : public PurchaseService {
 public:
  // Keeps its waiting purchases in this file (next to the game's store); called before the
  // game starts. Without a file they are kept in memory only.
  void open(const std::string& file);
  // The file beside the game's store file.
  static std::string fileBeside(const std::string& prefsPath);
  // Called after every write that reached the disk (the page copies its folder to IndexedDB).
  void setAfterSave(std::function<void()> hook) { afterSave_ = std::move(hook); }

  void purchase(const std::string& productId) override;
  void setHandlers(Completed completed, Failed failed) override;
  void acknowledge(const std::string& token) override;
  std::string awaitingConfirmation() const override { return asking_; }
  void confirm(bool buy) override;

  // Completed purchases the game has not acknowledged, by token.
  const std::map<std::string, std::string>& waiting() const { return waiting_; }

 private:
  void save();
  std::string newToken();

  std::unique_ptr<Prefs> file_;
  std::function<void()> afterSave_;
  Completed completed_;
  Failed failed_;
  std::string asking_;  // the product the player is asked to confirm
  std::map<std::string, std::string> waiting_;
  unsigned counter_ = 0;
};

}  // namespace vx
