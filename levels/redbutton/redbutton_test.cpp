// The red button: the count it shows, the buzz at 0 and the new start at 999.
#include <gtest/gtest.h>

#include "engine/core/methods.h"
#include "engine/ui/text.h"
#include "levels/common/level_test_scene.h"
#include "levels/redbutton/RedButton.h"

namespace levels::test {
namespace {

struct RedScene : LevelScene {
  explicit RedScene(int start = -1) {
    vx::GameObject* o = e.createObject("Red");
    counter = add<vx::Text>(e.createObject("Counter"), [](vx::Text& t) { t.text = "999"; });
    red = add<RedButton>(o, [&](RedButton& r) {
      r._prefabFalse = failure.get();
      r.textNumberClick = counter;
      if (start >= 0) r._numberClick = start;
    });
    frame();
  }
  void click() { e.callMethod(*red, "ButtonClick", vx::MethodArg::none()); }
  vx::Text* counter;
  RedButton* red;
};

TEST(RedButtonCount, The999thClickBuzzesAndStartsAgain) {
  RedScene s;
  s.e.input().mouseMove(s.screen({3, -20}));
  s.frame();
  s.click();
  EXPECT_EQ(s.counter->text, "998");
  for (int i = 2; i <= 998; ++i) s.click();
  EXPECT_EQ(s.counter->text, "1");
  EXPECT_TRUE(s.spawns.empty());
  s.click();
  EXPECT_EQ(s.counter->text, "999");
  ASSERT_EQ(s.count("Failure"), 1);
  EXPECT_NEAR(s.spawns[0].position.x, 3, 0.01);
  EXPECT_NEAR(s.spawns[0].position.y, -20, 0.01);
  s.click();
  EXPECT_EQ(s.counter->text, "998");
  EXPECT_EQ(s.count("Failure"), 1);
}

// A count set in the scene: 3 buzzes on the third click; 1 (or less) on the first.
TEST(RedButtonCount, ACountSetInTheSceneBuzzesWhenItRunsOut) {
  for (int start : {3, 1, 0}) {
    SCOPED_TRACE(start);
    RedScene s(start);
    int clicks = start > 1 ? start : 1;
    for (int i = 1; i < clicks; ++i) s.click();
    EXPECT_EQ(s.count("Failure"), 0);
    s.click();
    EXPECT_EQ(s.count("Failure"), 1);
    EXPECT_EQ(s.counter->text, "999");
  }
}

}  // namespace
}  // namespace levels::test
