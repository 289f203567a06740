/*
 * Maps a restricted flag, given directly or derived from the stored answer, to one string sent
 * under both consent keys.
 */
#include "settings/consent.h"

#include "engine/core/engine.h"
#include "engine/device/ads.h"
#include "engine/prefs/prefs.h"
#include "game/keys.h"

namespace consent {

void send(vx::Engine& engine, bool restricted) {
  const char* value = restricted ? "true" : "false";
  engine.ads().setConsent(kChildDirected, value);
  engine.ads().setConsent(kDoNotSell, value);
}

void sendStored(vx::Engine& engine) {
  const vx::Prefs& prefs = engine.prefs();
  // A missing key restricts before any value is read; only a stored 0 sends "false".
  send(engine, !prefs.hasKey(keys::Condition) || prefs.getInt(keys::Condition) != 0);
}

}  // namespace consent
