/*
 * Runs the share as a routine started by the click: wait, capture, then hand over the file, each
 * step depending on the one before.
 */
#include "settings/ShareButton.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/sharing.h"
#include "settings/links.h"

VX_REGISTER_COMPONENT(ShareButton);

const vx::MethodList& ShareButton::methods() const {
  static const vx::MethodList m{vx::method("ShareButtonClick", &ShareButton::ShareButtonClick)};
  return m;
}

std::string ShareButton::message() {
  return std::string(
             "Этот уровень меня победил! Заходи в игру и помоги мне его пройти. "
             "Скачивай приложение по ссылке: ") +
         links::kStorePage;
}

void ShareButton::ShareButtonClick() {
  startRoutine(TakeSSAndShare());
}

vx::Routine ShareButton::TakeSSAndShare() {
  // The click comes in mid-frame; waiting lets the picture be finished before it is captured.
  co_await vx::WaitEndOfFrame{};
  const std::string path =
      (std::filesystem::path(engine().device().cacheDir()) / kFileName).string();
  // This text is logged only when no capture function is set; otherwise the call receives the
  // string to report its own failure.
  std::string error = "no screen to capture";
  if (!engine().captureScreen || !engine().captureScreen(path, error)) {
    vx::Log::error("the screenshot to share was not written: " + error);
    co_return;
  }
  engine().sharing().share(path, kFileType, kSubject, message());
}
