// The tiny switch: on and off on release, the lamp lit once the switch is on and big enough,
// in either order.
#include <gtest/gtest.h>

#include "levels/common/level_test_scene.h"
#include "levels/lampswitch/WinTach.h"

namespace levels::test {
namespace {

struct SwitchScene : LevelScene {
  SwitchScene() {
    lamp = add<vx::SpriteRenderer>(e.createObject("Lamp"),
                                   [](vx::SpriteRenderer& r) { r.picture = {"off"}; });
    sw = card("Switch", {0, -10}, {4, 6});
    key = add<vx::SpriteRenderer>(sw, [](vx::SpriteRenderer& r) { r.picture = {"key off"}; });
    tach = add<WinTach>(sw, [&](WinTach& w) {
      w._prefabTrue = success.get();
      w.spriteRendererLamp = lamp;
      w.spriteRendererKey = key;
      w._on = {"on"};
      w._off = {"off"};
      w._trueKey = {"key on"};
      w._falseKey = {"key off"};
    });
    frame();
  }
  void grow(float y) {
    sw->setLocalScale({y, y, 0});
    frame();
  }
  vx::SpriteRenderer* lamp;
  vx::SpriteRenderer* key;
  vx::GameObject* sw;
  WinTach* tach;
};

TEST(LampSwitch, OnWhileSmallDoesNothingThenGrowingLightsTheLampThatFrame) {
  SwitchScene s;
  s.tap({0, -10});
  EXPECT_TRUE(s.tach->isIncluded);
  EXPECT_EQ(s.key->picture, vx::Picture{"key on"});
  EXPECT_EQ(s.lamp->picture, vx::Picture{"off"});
  s.grow(1.99f);
  EXPECT_TRUE(s.spawns.empty());
  s.e.input().mouseMove(s.screen({10, 20}));
  s.grow(2);  // exactly 2 counts
  ASSERT_EQ(s.count("Success"), 1);
  EXPECT_NEAR(s.spawns[0].position.x, 10, 0.01);
  EXPECT_EQ(s.lamp->picture, vx::Picture{"on"});
  // Won: releases change nothing any more.
  s.tap({0, -10});
  s.frames(5);
  EXPECT_TRUE(s.tach->isIncluded);
  EXPECT_EQ(s.key->picture, vx::Picture{"key on"});
  EXPECT_EQ(s.lamp->picture, vx::Picture{"on"});
  EXPECT_EQ(s.count("Success"), 1);
}

TEST(LampSwitch, OffWhileGrowingThenOnWinsOnTheRelease) {
  SwitchScene s;
  s.tap({0, -10});
  s.tap({0, -10});
  EXPECT_FALSE(s.tach->isIncluded);
  EXPECT_EQ(s.key->picture, vx::Picture{"key off"});
  s.grow(2.2f);
  s.frames(10);
  EXPECT_TRUE(s.spawns.empty());
  // The press lands on the bigger switch; the release wins wherever it is.
  s.press({0, -10});
  EXPECT_TRUE(s.spawns.empty());
  s.moveTo({25, 30});
  s.release({25, 30});
  ASSERT_EQ(s.count("Success"), 1);
  EXPECT_NEAR(s.spawns[0].position.x, 25, 0.01);
  EXPECT_EQ(s.key->picture, vx::Picture{"key on"});
  EXPECT_EQ(s.lamp->picture, vx::Picture{"on"});
}

// A press beside the switch toggles nothing; on and off again leaves both pictures off.
TEST(LampSwitch, OnlyAPressOnTheSwitchToggles) {
  SwitchScene s;
  s.tap({20, -10});
  EXPECT_FALSE(s.tach->isIncluded);
  s.tap({0, -10});
  s.tap({0, -10});
  EXPECT_EQ(s.lamp->picture, vx::Picture{"off"});
  EXPECT_EQ(s.key->picture, vx::Picture{"key off"});
  EXPECT_TRUE(s.spawns.empty());
}

}  // namespace
}  // namespace levels::test

namespace levels::test {
namespace {

// The pinch on the switch must be able to take it to scale 2.
TEST(LampSwitchContent, APinchThatStopsBelowTwiceTheSizeIsAnError) {
  auto issues = [](float zoomMax, float target) {
    nlohmann::json sw = {
        {"name", "Switch"},
        {"components",
         {{{"type", "SpriteRenderer"}},
          {{"type", "WinTach"},
           {"_prefabTrue", "@Success"},
           {"spriteRendererLamp", "Levels/16/Switch"},
           {"spriteRendererKey", "Levels/16/Switch"}},
          {{"type", "ResizerObject"}, {"zoomMin", 1}, {"zoomMax", zoomMax}, {"target", target}}}}};
    return issueLines(checkScene(levelFile("16", nlohmann::json::array({sw}))), "Levels/16/Switch");
  };
  const std::vector<std::string> never{
      "error ResizerObject: level 16: the switch's ResizerObject stops below scale 2, it could "
      "never work"};
  EXPECT_EQ(issues(2.5f, 2.2f), std::vector<std::string>{});
  EXPECT_EQ(issues(2, 2), std::vector<std::string>{});
  EXPECT_EQ(issues(1.9f, 1.9f), never);
  EXPECT_EQ(issues(2.5f, 1.8f), never);
}

}  // namespace
}  // namespace levels::test
