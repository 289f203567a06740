// The comet on a hand-built scene: its flight toward its nose point, the turn toward a held
// pointer, crashes into a planet and out of the play area (both restart the level), and the
// three goal rings.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigidbody2d.h"
#include "levels/comet/MoveRotateComet.h"
#include "levels/comet/StolknovenieSPlanet.h"
#include "levels/comet/WinUsl.h"
#include "levels/comet/WinUsl1.h"
#include "levels/comet/WinUsl2.h"
#include "levels/common/level_test_scene.h"

namespace levels::test {
namespace {

constexpr vx::Vec3 kStart{-30, -45, 0}, kPlanet{-15, 20, 0}, kCrashMark{-15, 12, 3};

struct Space {
  Space() {
    // The scene the restart loads.
    vx::ContentLoader loader;
    vx::ContentIssues issues;
    s.e.addScene(
        loader.buildScene("Game", {{"game.json", {{"objects", nlohmann::json::array()}}}}, issues));
    comet = s.card("Comet", kStart, {6, 6});
    comet->setTag("Cumeta");
    s.add<vx::Rigidbody2D>(comet, [](vx::Rigidbody2D& r) { r.bodyType = "Kinematic"; });
    s.e.createObject("Picture", comet);
    s.e.createObject("Nose", comet)->setLocalPosition({0, 10, 0});
    fly = s.add<MoveRotateComet>(comet, [&](MoveRotateComet& m) {
      m.speed = 12;
      m._prefabFalse = s.failure.get();
    });
    vx::GameObject* planet = s.e.createObject("Planet");
    planet->setPosition(kPlanet);
    s.add<vx::CircleCollider2D>(planet, [](vx::CircleCollider2D& c) {
      c.radius = 8;
      c.isTrigger = true;
    });
    s.e.createObject("CrashPoint", planet)->setLocalPosition({0, -8, 3});
    s.add<StolknovenieSPlanet>(planet, [&](StolknovenieSPlanet& p) {
      p._prefabFalse = s.failure.get();
      p._prefabTrue = s.success.get();
    });
  }
  LevelScene s;
  vx::GameObject* comet = nullptr;
  MoveRotateComet* fly = nullptr;
};

TEST(Comet, FliesNoseFirstAtItsSpeedInScaledTime) {
  Space sp;
  sp.s.frames(60);
  EXPECT_NEAR(sp.comet->position().x, kStart.x, 0.01f);
  EXPECT_NEAR(sp.comet->position().y, kStart.y + 12, 0.05f);
  sp.comet->setRotation(-90);  // nose to the right
  sp.s.e.time().timeScale = 0;
  sp.s.frames(30);
  sp.s.e.time().timeScale = 1;
  sp.s.frames(30);
  EXPECT_NEAR(sp.comet->position().x, kStart.x + 6, 0.05f);
  EXPECT_NEAR(sp.comet->position().y, kStart.y + 12, 0.05f);
}

// Held, its up axis points at the pointer; released, it keeps its heading.
TEST(Comet, TurnsItsNoseToTheHeldPointer) {
  Space sp;
  sp.s.press(sp.comet->position());
  const vx::Vec3 c = sp.comet->position();
  sp.s.moveTo({c.x + 20, c.y, 0});
  EXPECT_NEAR(sp.comet->rotation(), -90, 1);
  sp.s.moveTo({c.x - 20, c.y + 20, 0});
  EXPECT_NEAR(std::remainder(sp.comet->rotation() - 45, 360.0f), 0, 2);
  sp.s.release({c.x - 20, c.y + 20, 0});
  const float heading = sp.comet->rotation();
  sp.s.moveTo({30, -50, 0});
  EXPECT_FLOAT_EQ(sp.comet->rotation(), heading);
}

// Crashed into a planet: the failure at the planet's crash point (its depth kept), and the
// level reloads half a second later; the goal flags start cleared in the new load.
TEST(Comet, APlanetCrashMarksTheCrashPointAndRestartsHalfASecondLater) {
  Space sp;
  sp.comet->setPosition({-15, 9, 0});
  sp.s.frames(3);
  ASSERT_EQ(sp.s.count("Failure"), 1);
  EXPECT_EQ(sp.s.spawns[0].position, kCrashMark);
  StolknovenieSPlanet::k1 = true;
  sp.s.frames(25);
  EXPECT_EQ(sp.s.e.sceneLoads(), 0);
  sp.s.frames(10);
  EXPECT_EQ(sp.s.e.sceneLoads(), 1);
}

struct Exit {
  float rotation;  // the comet's heading
  vx::Vec3 mark;   // where it crossed the edge of the play area
};
class CometLeaves : public ::testing::TestWithParam<Exit> {};

// Flown off the play area it is lost: a failure where it crossed the edge, then the restart.
TEST_P(CometLeaves, LeavingThePlayAreaIsACrash) {
  Space sp;
  sp.comet->setPosition({0, -20, 0});
  sp.comet->setRotation(GetParam().rotation);
  sp.s.frames(60 * 8);
  ASSERT_EQ(sp.s.count("Failure"), 1);
  EXPECT_NEAR(sp.s.spawns[0].position.x, GetParam().mark.x, 0.3f);
  EXPECT_NEAR(sp.s.spawns[0].position.y, GetParam().mark.y, 0.3f);
  EXPECT_EQ(sp.s.e.sceneLoads(), 1);
}

INSTANTIATE_TEST_SUITE_P(Comet, CometLeaves,
                         ::testing::Values(Exit{-90, {37, -20, 0}}, Exit{90, {-37, -20, 0}},
                                           Exit{180, {0, -60, 0}}));

// The success comes the first frame all three rings hold a star, once per planet; a star that
// leaves its ring clears that ring's flag.
TEST(Comet, ThreeRingsHoldingStarsAtOnceWin) {
  Space sp;
  sp.fly->speed = 0.001f;
  std::vector<vx::GameObject*> stars;
  const vx::Vec3 rings[] = {{-25, 45, 0}, {25, 40, 0}, {0, -30, 0}};
  for (int i = 0; i < 3; ++i) {
    vx::GameObject* ring = sp.s.e.createObject("Ring");
    ring->setPosition(rings[i]);
    sp.s.add<vx::CircleCollider2D>(ring, [](vx::CircleCollider2D& c) {
      c.radius = 6;
      c.isTrigger = true;
    });
    if (i == 0) ring->addComponent<WinUsl>();
    if (i == 1) ring->addComponent<WinUsl1>();
    if (i == 2) ring->addComponent<WinUsl2>();
    vx::GameObject* star = sp.s.card("Star", {20, -50, 0}, {3, 3});
    star->setTag("Win");
    sp.s.add<vx::Rigidbody2D>(star, [](vx::Rigidbody2D& r) { r.gravityScale = 0; });
    stars.push_back(star);
  }
  sp.s.frames(3);
  EXPECT_FALSE(StolknovenieSPlanet::k1);
  stars[0]->setPosition(rings[0]);
  stars[1]->setPosition(rings[1]);
  sp.s.frames(5);
  EXPECT_TRUE(StolknovenieSPlanet::k1 && StolknovenieSPlanet::k2);
  stars[0]->setPosition({20, -50, 0});
  stars[2]->setPosition(rings[2]);
  sp.s.frames(5);
  EXPECT_FALSE(StolknovenieSPlanet::k1);
  EXPECT_EQ(sp.s.count("Success"), 0);
  stars[0]->setPosition(rings[0]);
  sp.s.frames(5);
  ASSERT_EQ(sp.s.count("Success"), 1);
  EXPECT_NEAR(sp.s.spawns[0].position.x, 0.12f, 0.001f);
  EXPECT_NEAR(sp.s.spawns[0].position.y, 3.33f, 0.001f);
}

// Once the rings have held their stars the level is won, and the comet flying off afterwards
// is no crash.
TEST(Comet, AfterTheWinLeavingThePlayAreaRestartsNothing) {
  Space sp;
  sp.comet->setPosition({30, -20, 0});
  StolknovenieSPlanet::k1 = true;
  StolknovenieSPlanet::k2 = true;
  StolknovenieSPlanet::k3 = true;
  sp.s.frame();
  ASSERT_EQ(sp.s.count("Success"), 1);
  StolknovenieSPlanet::k1 = false;  // a star drifts out of its ring
  sp.comet->setRotation(-90);
  sp.s.frames(120);
  EXPECT_EQ(sp.s.count("Failure"), 0);
  EXPECT_EQ(sp.s.e.sceneLoads(), 0);
}

TEST(CometContentCheck, ACometWithFewerThanTwoChildrenIsAnError) {
  auto comet = [](int children) {
    nlohmann::json kids = nlohmann::json::array();
    for (int i = 0; i < children; ++i) kids.push_back({{"name", "C" + std::to_string(i)}});
    return nlohmann::json{
        {"name", "Comet" + std::to_string(children)},
        {"components", {{{"type", "MoveRotateComet"}, {"_prefabFalse", "@Failure"}}}},
        {"children", kids}};
  };
  auto issues = checkScene(levelFile("52", {comet(1), comet(2)}));
  EXPECT_EQ(issueLines(issues, "Levels/52/Comet1"),
            std::vector<std::string>{
                "error : level 52: the comet needs a second child, the point it flies toward"});
  EXPECT_TRUE(issueLines(issues, "Levels/52/Comet2").empty());
}

}  // namespace
}  // namespace levels::test
