// The cut-up picture on a hand-built scene: tiles turned by taps and the manager that waits for
// all of them to be right.
#include <gtest/gtest.h>

#include "levels/common/level_test_scene.h"
#include "levels/rotatingpieces/ObjectRotation.h"
#include "levels/rotatingpieces/Winbug.h"

namespace levels::test {
namespace {

struct Cycle {
  bool twoStep;
  std::vector<int> counts;  // after each tap
};
class RotatingPieceCycle : public ::testing::TestWithParam<Cycle> {};

// The count runs around the tile's cycle while the tile keeps turning a quarter turn clockwise.
TEST_P(RotatingPieceCycle, CountAndAngleAfterEachTap) {
  LevelScene s;
  vx::GameObject* tile = s.card("Tile", {0, 0}, {30, 30});
  tile->setRotation(90);
  auto* r = s.add<ObjectRotation>(tile, [&](ObjectRotation& o) {
    o.targetAngle = 90;
    o.settingsRotateFigure = GetParam().twoStep;
    o.targetNumberClick = 1;
  });
  float angle = 90;
  for (int want : GetParam().counts) {
    s.tap({5, 5});
    angle -= 90;
    EXPECT_EQ(r->number, want);
    EXPECT_FLOAT_EQ(tile->rotation(), angle);
    EXPECT_EQ(r->trueAngle, want == 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Pieces, RotatingPieceCycle,
                         ::testing::Values(Cycle{true, {1, 0, 1, 0}},
                                           Cycle{false, {1, 2, 3, 0, 1}}));

TEST(RotatingPieces, TheSuccessComesOnceInTheFirstFrameAllTilesAreRight) {
  LevelScene s;
  std::vector<ObjectRotation*> tiles;
  for (int i = 0; i < 2; ++i)
    tiles.push_back(
        s.add<ObjectRotation>(s.card("Tile", {static_cast<float>(i) * 40 - 20, 0}, {30, 30}),
                              [&](ObjectRotation& o) { o.targetNumberClick = i + 1; }));
  s.add<Winbug>(s.e.createObject("Manager"), [&](Winbug& w) {
    w._prefabTrue = s.success.get();
    for (ObjectRotation* t : tiles) w.objectRotation.items.emplace_back().setBase(t);
  });
  s.tap({-20, 0});  // the first tile is right
  s.frames(5);
  EXPECT_EQ(s.count("Success"), 0);
  s.tap({20, 0});
  EXPECT_EQ(s.count("Success"), 0);
  s.tap({20, 0});  // both right
  s.frame();
  ASSERT_EQ(s.count("Success"), 1);
  EXPECT_EQ(s.spawns[0].position, (vx::Vec3{0, 0, 0}));
  for (int i = 0; i < 4; ++i) s.tap({20, 0});
  s.frames(3);
  EXPECT_EQ(s.count("Success"), 1);
}

// Kept as the game has it: a manager with no tiles listed is solved at once.
TEST(RotatingPieces, AnEmptyListIsSolvedInTheFirstFrame) {
  LevelScene s;
  s.add<Winbug>(s.e.createObject("Manager"), [&](Winbug& w) { w._prefabTrue = s.success.get(); });
  s.frame();
  EXPECT_EQ(s.count("Success"), 1);
}

TEST(RotatingPiecesContentCheck, ATargetOutsideTheCycleIsAnError) {
  auto issues = checkScene(levelFile(
      "42",
      {{{"name", "Sym"},
        {"components",
         {{{"type", "ObjectRotation"}, {"settingsRotateFigure", true}, {"targetNumberClick", 2}}}}},
       {{"name", "Ok"},
        {"components", {{{"type", "ObjectRotation"}, {"targetNumberClick", 3}}}}}}));
  EXPECT_EQ(issueLines(issues, "Levels/42/Sym"),
            std::vector<std::string>{
                "error targetNumberClick: level 42: must be 0 to 1, or the tile is never right"});
  EXPECT_TRUE(issueLines(issues, "Levels/42/Ok").empty());
}

}  // namespace
}  // namespace levels::test
