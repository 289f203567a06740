// The green frog: yellow paint turns it green and goes, a tap before that fails on release, a
// tap after it wins on press.
#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/green/ColorGreen.h"
#include "levels/green/GreenWin.h"
#include "levels/green/NoWinThisIsNotGreen.h"

namespace levels::test {
namespace {

struct FrogScene : LevelScene {
  FrogScene() {
    frog = area("Frog", {0, 5}, {24, 22});
    picture = add<vx::SpriteRenderer>(frog, [](vx::SpriteRenderer& r) { r.picture = {"blue"}; });
    pot = paint("Yellow", {25, -42});
    colour = add<ColorGreen>(frog, [&](ColorGreen& c) {
      c.Green = {"green"};
      c.spriteRenderer = picture;
      c.game = pot;
    });
    win = add<GreenWin>(frog, [&](GreenWin& g) {
      g.spriteRenderer = picture;
      g.Green = {"green"};
      g._prefabTrue = success.get();
    });
    add<NoWinThisIsNotGreen>(frog, [&](NoWinThisIsNotGreen& n) {
      n.spriteRenderer = picture;
      n.green = {"green"};
      n._prefabFalse = failure.get();
    });
    frame();
  }
  vx::GameObject* paint(const std::string& tag, vx::Vec3 at) {
    return carried(tag, at, {8, 8}, tag);
  }
  void bring(vx::GameObject* o) {
    o->setPosition({2, 3});
    frames(3);
  }
  vx::GameObject* frog;
  vx::SpriteRenderer* picture;
  vx::GameObject* pot;
  ColorGreen* colour;
  GreenWin* win;
};

TEST(GreenFrog, TapWhileBlueFailsOnReleaseOnly) {
  FrogScene s;
  s.press({1, 6});
  EXPECT_TRUE(s.spawns.empty());
  s.moveTo({20, 30});
  s.release({20, 30});
  ASSERT_EQ(s.count("Failure"), 1);
  EXPECT_NEAR(s.spawns[0].position.x, 20, 0.01);  // where the finger was lifted
  EXPECT_NEAR(s.spawns[0].position.y, 30, 0.01);
  s.tap({0, 5});
  EXPECT_EQ(s.count("Failure"), 2);
  EXPECT_EQ(s.count("Success"), 0);
}

TEST(GreenFrog, YellowPaintTurnsItGreenThenATapWinsOnce) {
  FrogScene s;
  s.bring(s.pot);
  EXPECT_EQ(s.picture->picture, vx::Picture{"green"});
  EXPECT_FALSE(s.colour->game);  // the paint is gone
  s.press({-3, 8});
  ASSERT_EQ(s.count("Success"), 1);
  EXPECT_NEAR(s.spawns[0].position.x, -3, 0.01);
  s.release({-3, 8});
  s.tap({0, 5});
  EXPECT_EQ(s.count("Success"), 1);
  EXPECT_EQ(s.count("Failure"), 0);
}

// A second yellow body arriving after the paint is gone turns the frog green again and removes
// nothing more: the reference to the removed paint reads as gone.
TEST(GreenFrog, ASecondYellowArrivalAfterThePaintIsGoneRemovesNothing) {
  FrogScene s;
  s.bring(s.pot);
  vx::GameObject* more = s.paint("Yellow", {-25, -42});
  s.frame();
  s.picture->picture = {"blue"};
  s.bring(more);
  EXPECT_EQ(s.picture->picture, vx::Picture{"green"});
  EXPECT_TRUE(more->inScene());
  EXPECT_TRUE(s.frog->inScene());
  s.tap({-9, 13});  // beside the pot lying on it
  EXPECT_EQ(s.count("Success"), 1);
}

// Only the exact tag paints.
TEST(GreenFrog, OtherBodiesLeaveItBlue) {
  for (const char* tag : {"yellow", "Blue", ""}) {
    SCOPED_TRACE(tag);
    FrogScene s;
    s.bring(s.paint(tag, {-25, -42}));
    EXPECT_EQ(s.picture->picture, vx::Picture{"blue"});
    EXPECT_TRUE(s.colour->game);
  }
}

}  // namespace
}  // namespace levels::test

namespace levels::test {
namespace {

// The three scripts must watch one picture: a judge that names another renderer or another
// green picture could never see the frog painted.
TEST(GreenFrogContent, JudgesMustNameThePictureColorGreenPaints) {
  auto frog = [](const char* winGreen, const char* failRenderer) {
    nlohmann::json f = {
        {"name", "Frog"},
        {"components",
         {{{"type", "SpriteRenderer"}},
          {{"type", "ColorGreen"}, {"Green", "frog"}, {"spriteRenderer", "Levels/10/Frog"}},
          {{"type", "GreenWin"},
           {"spriteRenderer", "Levels/10/Frog"},
           {"Green", winGreen},
           {"_prefabTrue", "@Success"}},
          {{"type", "NoWinThisIsNotGreen"},
           {"spriteRenderer", failRenderer},
           {"green", "frog"},
           {"_prefabFalse", "@Failure"}}}}};
    nlohmann::json other = {{"name", "Pond"}, {"components", {{{"type", "SpriteRenderer"}}}}};
    return issueLines(checkScene(levelFile("10", {f, other})), "Levels/10/Frog");
  };
  EXPECT_EQ(frog("frog", "Levels/10/Frog"), std::vector<std::string>{});
  EXPECT_EQ(frog("frog_blue", "Levels/10/Frog"),
            std::vector<std::string>{"error Green: level 10: not the picture and renderer "
                                     "ColorGreen paints, the level could not be won"});
  EXPECT_EQ(frog("frog", "Levels/10/Pond"),
            std::vector<std::string>{"error green: level 10: not the picture and renderer "
                                     "ColorGreen paints, every tap would fail"});
}

}  // namespace
}  // namespace levels::test
