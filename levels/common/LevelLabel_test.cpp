#include "levels/common/LevelLabel.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "levels/common/level_test_scene.h"
#include "localization/LocalizationManager.h"

namespace levels::test {
namespace {

// The label takes the language the level texts use; an unknown value keeps the scene's text.
TEST(LevelLabel, ShowsTheWordOfTheCurrentLanguage) {
  const std::pair<int, const char*> cases[] = {{0, "ДА"}, {1, "YES"}, {7, "scene"}};
  for (auto [lang, want] : cases) {
    LocalizationManager::localization = lang;
    LevelScene s;
    vx::GameObject* o = s.e.createObject("Yes");
    s.add<vx::Text>(o, [](vx::Text& t) { t.text = "scene"; });
    s.add<LevelLabel>(o, [](LevelLabel& l) {
      l.ru = "ДА";
      l.en = "YES";
    });
    s.frame();
    EXPECT_EQ(o->getComponent<vx::Text>()->text, want) << "language " << lang;
  }
  LocalizationManager::localization = 0;
}

}  // namespace
}  // namespace levels::test
