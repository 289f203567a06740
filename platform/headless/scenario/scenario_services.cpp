// The service commands: what the headless providers answer (a video available, an interstitial
// ready, an advert finished or closed, a purchase completed or failed) and the checks of what the
// game asked of them.
#include <filesystem>
#include <set>

#include "engine/core/log.h"
#include "engine/device/purchases.h"
#include "platform/headless/scenario/scenario_session.h"

namespace vx {

namespace {

// Leaves `out` alone and reports nothing on false, so each caller can word the failure for its own
// command. A quoted "yes" is refused.
bool yesNo(const Word& w, bool& out) {
  if (w.quoted || (w.text != "yes" && w.text != "no")) return false;
  out = w.text == "yes";
  return true;
}

}  // namespace

void ScenarioSession::cmdAds(const Words& w) {
  const char* form = "ads video yes|no | ads interstitial yes|no | ads finish | ads close";
  // With no second word this is empty, matches no branch and ends at the usage message, so w[1] is
  // never read out of range.
  std::string what = w.size() >= 2 ? w[1].text : "";
  if (what == "video" || what == "interstitial") {
    bool on = false;
    // These two are settings of the phone rather than events, so they need no running game and can
    // be given before start. No frame runs either.
    if (!usage(w, 3, 3, form)) return;
    if (!yesNo(w[2], on)) {
      fail("ads " + what + " takes yes or no, not " + w[2].text);
      return;
    }
    // The phone's answer from now on, also across starts.
    if (what == "video")
      services_.ads.videoAvailable = on;
    else
      services_.ads.setInterstitialReady(on);
    return;
  }
  if (what == "finish" || what == "close") {
    // Ending a video is an event for the game, so the process must be there to receive it.
    if (!usage(w, 2, 2, form) || !needProcess(what == "finish" ? "ads finish" : "ads close"))
      return;
    // The result tells whether there was a video to end. Without one the step fails and runs no
    // frame, so a scenario cannot pass by finishing an advert that never showed.
    bool ended = what == "finish" ? services_.ads.finishVideo() : services_.ads.closeVideo();
    if (!ended) {
      fail("ads " + what + ": no rewarded video is on screen");
      return;
    }
    frame();  // the reward lands in the frame it arrives in
    return;
  }
  fail(std::string("usage: ") + form);
}

void ScenarioSession::cmdIap(const Words& w) {
  const char* form = "iap complete \"id\" | iap fail \"id\" REASON | iap ask yes|no";
  std::string what = w.size() >= 2 ? w[1].text : "";
  if (what == "ask") {
    bool on = false;
    if (!usage(w, 3, 3, form)) return;
    if (!yesNo(w[2], on)) {
      fail("iap ask takes yes or no, not " + w[2].text);
      return;
    }
    // A setting, like the two availability switches of ads: no process needed and no frame run.
    services_.purchases.asksPlayer = on;
    return;
  }
  if (what == "complete") {
    if (!usage(w, 3, 3, form) || !needProcess("iap complete")) return;
    // False means that no listener took the purchase. The id is passed on as written, with no
    // check against a list of products here.
    if (!services_.purchases.complete(w[2].text)) {
      fail("iap complete: nothing in the game listens for purchases");
      return;
    }
    // Lets the game act on the purchase before the next line checks for its effects.
    frame();
    return;
  }
  if (what == "fail") {
    if (!usage(w, 4, 4, form) || !needProcess("iap fail")) return;
    PurchaseFailure reason;
    // The name is resolved before the provider is called, so a misspelt reason never reaches the
    // game.
    if (!purchaseFailureFromName(w[3].text, reason)) {
      fail("\"" + w[3].text +
           "\" is no purchase failure (Unavailable, UserCancelled, Declined, UnknownProduct, "
           "Pending, Unknown)");
      return;
    }
    if (!services_.purchases.fail(w[2].text, reason)) {
      fail("iap fail: nothing in the game listens for purchases");
      return;
    }
    frame();
    return;
  }
  fail(std::string("usage: ") + form);
}

void ScenarioSession::expectAds(const Words& w) {
  // A misspelt action is refused as such: `expect ads baner 0` fails instead of being compared
  // with a count. The message below repeats the names, so a new action has to be added in both
  // places.
  static const std::set<std::string> actions = {
      "init", "banner", "banner-removed", "interstitial-load", "interstitial-show", "video-show"};
  if (!usage(w, 4, 4, "expect ads ACTION N")) return;
  if (!actions.count(w[2].text)) {
    fail("no advert action \"" + w[2].text +
         "\" (init, banner, banner-removed, interstitial-load, interstitial-show, video-show)");
    return;
  }
  long long n;
  if (!integer(w[3], n)) return;
  int got = services_.ads.asked(w[2].text);
  // The count must match exactly; more requests than expected fail as well as fewer.
  if (n != got) expectFailed("ads " + w[2].text, std::to_string(n), std::to_string(got));
}

void ScenarioSession::expectConsent(const Words& w) {
  const char* form = "expect consent KEY \"value\" [at-init]";
  if (!usage(w, 4, 5, form)) return;
  bool atInit = w.size() == 5;
  if (atInit && (w[4].quoted || w[4].text != "at-init")) {
    fail(std::string("usage: ") + form);
    return;
  }
  // at-init: the value the service held when the game started it (none: sent later or never).
  const auto& values = atInit ? services_.ads.consentAtInit : services_.ads.consent;
  auto it = values.find(w[2].text);
  // An absent key shows as a bare none, while a stored text "none" shows in quotes, so the two can
  // be told apart in the report. An absent key fails whatever value was expected, even an empty
  // one.
  std::string got = it == values.end() ? "none" : quote(it->second);
  if (it == values.end() || it->second != w[3].text)
    expectFailed("consent " + w[2].text + (atInit ? " at init" : ""), quote(w[3].text), got);
}

void ScenarioSession::expectShare(const Words& w) {
  if (!usage(w, 5, 6, "expect share \"file\" \"type\" \"subject\" [\"text\"]")) return;
  const auto& shares = services_.sharing.shares;
  // Must come before back(), which is undefined on an empty list. It also makes a missing share
  // one failure instead of one for each field.
  if (shares.empty()) {
    expectFailed("share", quote(w[2].text), "nothing shared");
    return;
  }
  // Only the latest share is compared; expect shares checks how many there were.
  const auto& s = shares.back();
  // The file by its name (it lies in the device's cache folder, a different one each run).
  std::string name = std::filesystem::path(s.file).filename().string();
  // For a file at /data/cache/shot.png the name compared is shot.png. Each field is checked on its
  // own, so one wrong share can report several failures.
  if (name != w[2].text) expectFailed("shared file", quote(w[2].text), quote(name));
  if (s.type != w[3].text) expectFailed("shared type", quote(w[3].text), quote(s.type));
  if (s.subject != w[4].text) expectFailed("shared subject", quote(w[4].text), quote(s.subject));
  // The text is compared only if the scenario gives one; with five words a share passes whatever
  // its text.
  if (w.size() == 6 && s.text != w[5].text)
    expectFailed("shared text", quote(w[5].text), quote(s.text));
}

void ScenarioSession::expectShares(const Words& w) {
  if (!usage(w, 3, 3, "expect shares N")) return;
  long long n;
  if (!integer(w[2], n)) return;
  // Made signed to compare with n: against an unsigned size, a negative N would be converted to a
  // huge number.
  long long got = static_cast<long long>(services_.sharing.shares.size());
  if (n != got) expectFailed("shares", std::to_string(n), std::to_string(got));
}

void ScenarioSession::expectIap(const Words& w) {
  const char* form = "expect iap asked \"id\" N | expect iap waiting N";
  // Word 0 is expect and word 1 is iap, so the kind of check is word 2. The limits given to usage
  // count those words too.
  const std::string what = w.size() >= 3 ? w[2].text : "";
  long long n;
  if (what == "asked") {
    if (!usage(w, 5, 5, form) || !integer(w[4], n)) return;
    long long got = 0;
    // Each comparison adds 0 or 1. If coins, gems and coins were asked for, "coins" gives 2:
    // repeated requests count separately.
    for (const std::string& id : services_.purchases.asked) got += id == w[3].text;
    if (n != got)
      expectFailed("iap asked " + quote(w[3].text), std::to_string(n), std::to_string(got));
    return;
  }
  if (what == "waiting") {
    if (!usage(w, 4, 4, form) || !integer(w[3], n)) return;
    // Counts the purchases still unacknowledged, whatever their ids.
    const auto got = static_cast<long long>(services_.purchases.unacknowledged.size());
    if (n != got) expectFailed("iap waiting", std::to_string(n), std::to_string(got));
    return;
  }
  fail(std::string("usage: ") + form);
}

void ScenarioSession::expectUrl(const Words& w) {
  if (!usage(w, 3, 3, "expect url \"address\"")) return;
  const std::vector<std::string>& urls = services_.links.urls;
  // Only the latest address counts. The empty test stands before back() here and again in the
  // condition below, since back() on an empty list is undefined.
  std::string got = urls.empty() ? "no address opened" : quote(urls.back());
  if (urls.empty() || urls.back() != w[2].text) expectFailed("url", quote(w[2].text), got);
}

}  // namespace vx
