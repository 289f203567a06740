// The share button: once the current frame has been drawn, the whole screen is written as
// "ScreenVexlorn.png" (24-bit RGB) in the device's cache folder, replacing the last one, and
// handed with the subject "Vexlorn" and an invitation to help with the level (ending in the
// store page's link) to the share service. A screenshot that cannot be written is logged as an
// error and nothing is shared.
#pragma once

#include <string>

#include "engine/core/component.h"

class ShareButton : public vx::Component {
  VX_COMPONENT(ShareButton)
 public:
  static constexpr const char* kFileName = "ScreenVexlorn.png";
  static constexpr const char* kSubject = "Vexlorn";
  static constexpr const char* kFileType = "image/png";
  // The Russian invitation, the store page's address after it.
  static std::string message();

  const vx::MethodList& methods() const override;
  void ShareButtonClick();

 private:
  vx::Routine TakeSSAndShare();
};
