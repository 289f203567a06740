// Every caption of a button fits its button on one line, in both languages and on a tall and a
// short phone: measured in the game's own font at the size the screen draws it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"
#include "platform/host/game_host.h"
#include "platform/render/asset_paths.h"
#include "platform/render/text_cache.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(__FILE__).parent_path().parent_path().parent_path();

// A caption: a text on a button, or on an object right under one.
bool onButton(const GameObject& o) {
  if (o.getComponent<Button>()) return true;
  const GameObject* parent = o.parent();
  return parent && parent->getComponent<Button>();
}

TEST(ButtonCaptions, EveryCaptionFitsItsButtonOnOneLineInBothLanguages) {
  TextCache fonts(nullptr, findAssetPaths({}, nullptr).fonts);
  ASSERT_TRUE(fonts.hasFont());
  const fs::path store = fs::temp_directory_path() / "vexlorn-caption-test-prefs.json";
  bool sawPrivacy = false;
  for (const char* language : {"ru", "en"})
    for (Vec2 screen : {Vec2{1080, 2340}, Vec2{1080, 1920}}) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(static_cast<int>(screen.y)));
      HeadlessDevice device;
      device.language = language;
      device.screen = screen;
      HeadlessAudio audio;
      GameHost host{device, audio};
      ContentIssues issues;
      // Every level in the scene, the answer buttons inside them too.
      ASSERT_TRUE(host.loadContent((kRoot / "content").string(), issues) &&
                  host.finishContent(issues))
          << issues.show();
      fs::remove(store);
      host.start(store.string());
      host.frame(1.0f / 60);
      host.engine().forEachObject([&](GameObject& o) {
        auto* text = o.getComponent<Text>();
        if (!text || text->text.empty() || !onButton(o)) return;
        UiPlacement place;
        if (!placeUi(o, place) || !place.canvas) return;
        const Rect r = place.canvas->canvasToScreen(place.rect);
        const float pxPerUnit = place.canvas->scaleFactor() * place.scale.y;
        const int px =
            static_cast<int>(std::lround(static_cast<float>(text->fontSize) * pxPerUnit));
        const int width = fonts.lineWidth(text->text, px);
        EXPECT_LE(width, static_cast<int>(std::floor(r.w)))
            << o.path() << ": \"" << text->text << "\" at " << px << " px";
        sawPrivacy = sawPrivacy || o.path() == "Canvas/Settings/PrivacyButton/Label";
      });
      host.quit();
    }
  fs::remove(store);
  // The captions were found (a renamed object or component would leave nothing checked).
  EXPECT_TRUE(sawPrivacy);
}

}  // namespace
}  // namespace vx
