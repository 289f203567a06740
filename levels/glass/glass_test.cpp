// The glass-breaking table on a hand-built scene: ball 7 tilted into the pane, the hammer and
// the vase, and nothing of the vase after the win.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/common/test_audio.h"
#include "levels/glass/MoveMolot.h"
#include "levels/glass/NneVerno.h"
#include "levels/glass/WinSteklo.h"
#include "levels/shared/MoveGlass.h"

namespace levels::test {
namespace {

constexpr vx::Vec3 kVase{30, -10, 0};

struct TableScene {
  TableScene() {
    s.allowReload();
    s.e.setAudio(&audio);
    pane = s.card("Pane", {0, 30}, {40, 4});
    pane->setRotation(12);
    auto* r =
        s.add<vx::SpriteRenderer>(pane, [](vx::SpriteRenderer& sr) { sr.picture = {"pane"}; });
    auto* crash = s.add<vx::AudioSource>(pane, [](vx::AudioSource& a) { a.clip.name = "crash"; });
    win = s.add<WinSteklo>(pane, [&](WinSteklo& w) {
      w.glass = r;
      w.glassTranform = pane;
      w.crashGlass = {"broken"};
      w._prefabTrue = s.success.get();
      w.audioSource = crash;
    });
    glass = r;
    vx::GameObject* v = s.e.createObject("Vase");
    v->setPosition(kVase);
    s.add<vx::BoxCollider2D>(v, [](vx::BoxCollider2D& b) {
      b.size = {8, 10};
      b.isTrigger = true;
    });
    vase = s.add<NneVerno>(v, [&](NneVerno& n) {
      n._prefabFalse = s.failure.get();
      n.winSteklo = win;
    });
    vx::GameObject* h = s.e.createObject("Hammer");
    h->setPosition({-30, 0});
    s.add<vx::BoxCollider2D>(h, [](vx::BoxCollider2D& b) {
      b.size = {8, 8};
      b.isTrigger = true;
    });
    s.add<MoveMolot>(h, [&](MoveMolot& m) { m._prefabFalse = s.failure.get(); });
  }
  // A loose ball with no gravity, as on the table seen from above; ball 7 also rolls by tilt.
  vx::GameObject* ball(const std::string& tag, vx::Vec3 at) {
    vx::GameObject* o = s.e.createObject("Ball" + tag);
    o->setTag(tag);
    o->setPosition(at);
    s.add<vx::CircleCollider2D>(o, [](vx::CircleCollider2D& c) { c.radius = 2; });
    s.add<vx::Rigidbody2D>(o, [](vx::Rigidbody2D& b) {
      b.gravityScale = 0;
      b.mass = 20;
      b.linearDrag = 2;
    });
    if (tag == "7") o->addComponent<MoveGlass>();
    return o;
  }
  void roll(vx::GameObject* b, vx::Vec2 v, float seconds) {
    b->getComponent<vx::Rigidbody2D>()->setVelocity(v);
    s.frames(static_cast<int>(seconds * 60));
  }
  CountingAudio audio;  // outlives the scene, whose sound sources stop at its end
  LevelScene s;
  vx::GameObject* pane = nullptr;
  vx::SpriteRenderer* glass = nullptr;
  WinSteklo* win = nullptr;
  NneVerno* vase = nullptr;
};

// Tilted up, ball 7 strikes the pane: broken picture, upright, sound and one success at the
// origin; the ball loses its tilt behaviour, body and collider and no longer reacts to tilt.
TEST(GlassTable, BallSevenTiltedIntoThePaneBreaksIt) {
  TableScene t;
  vx::GameObject* seven = t.ball("7", {0, -20});
  t.s.e.input().setAcceleration({0, 1, 0});
  for (int k = 0; k < 300 && t.s.spawns.empty(); ++k) t.s.frame();
  ASSERT_EQ(t.s.count("Success"), 1);
  EXPECT_EQ(t.s.spawns[0].position, (vx::Vec3{0, 0, 0}));
  EXPECT_EQ(t.glass->picture.name, "broken");
  EXPECT_EQ(t.pane->rotation(), 0);
  EXPECT_EQ(t.audio.started["crash"], 1);
  t.s.frame();
  EXPECT_EQ(seven->getComponent<MoveGlass>(), nullptr);
  EXPECT_EQ(seven->getComponent<vx::Rigidbody2D>(), nullptr);
  EXPECT_EQ(seven->getComponent<vx::Collider2D>(), nullptr);
  vx::Vec3 at = seven->position();
  t.s.e.input().setAcceleration({1, -1, 0});
  t.s.frames(60);
  EXPECT_EQ(seven->position(), at);
}

// A second ball 7 striking the broken pane again shows it broken and stops that ball too, but
// spawns no second success and plays no second sound; another ball changes nothing.
TEST(GlassTable, ASecondStrikeStopsTheBallWithoutASecondSuccess) {
  TableScene t;
  vx::GameObject* one = t.ball("1", {-10, 20});
  t.roll(one, {0, 20}, 1);
  EXPECT_EQ(t.glass->picture.name, "pane");
  EXPECT_EQ(t.s.spawns.size(), 0u);
  t.roll(t.ball("7", {10, 20}), {0, 20}, 1);
  ASSERT_EQ(t.s.count("Success"), 1);
  t.glass->picture = {"pane"};
  vx::GameObject* second = t.ball("7", {-15, 20});
  t.roll(second, {0, 20}, 1);
  EXPECT_EQ(t.glass->picture.name, "broken");
  EXPECT_EQ(second->getComponent<vx::Rigidbody2D>(), nullptr);
  EXPECT_EQ(t.s.count("Success"), 1);
  EXPECT_EQ(t.audio.started["crash"], 1);
}

struct HammerCase {
  const char* tag;
  int failures;
};
std::ostream& operator<<(std::ostream& os, const HammerCase& c) {
  return os << "ball " << c.tag;
}

class GlassHammer : public ::testing::TestWithParam<HammerCase> {};

// A numbered ball rolling into the hammer fails; the level goes on (no reload).
TEST_P(GlassHammer, NumberedBallsIntoTheHammerFail) {
  TableScene t;
  t.roll(t.ball(GetParam().tag, {-15, 0}), {-40, 0}, 1);
  EXPECT_EQ(t.s.count("Failure"), GetParam().failures);
  t.s.frames(60);
  EXPECT_EQ(t.s.e.sceneLoads(), 0);
}

INSTANTIATE_TEST_SUITE_P(GlassTable, GlassHammer,
                         ::testing::Values(HammerCase{"1", 1}, HammerCase{"3", 1},
                                           HammerCase{"5", 1}, HammerCase{"7", 1},
                                           HammerCase{"6", 0}, HammerCase{"Untagged", 0}));

// Ball 3 into the vase fails at the origin and reloads half a second later; another ball in it
// does nothing; a tap on the vase fails at the finger without a reload.
TEST(GlassTable, BallThreeInTheVaseRestartsTheLevel) {
  TableScene t;
  t.roll(t.ball("2", {15, -10}), {20, 0}, 1);
  EXPECT_EQ(t.s.spawns.size(), 0u);
  t.s.tap(kVase);
  ASSERT_EQ(t.s.count("Failure"), 1);
  EXPECT_NEAR(t.s.spawns[0].position.x, kVase.x, 0.01f);
  t.s.frames(60);
  EXPECT_EQ(t.s.e.sceneLoads(), 0);
  t.ball("3", {15, -10})->getComponent<vx::Rigidbody2D>()->setVelocity({30, 0});
  for (int k = 0; k < 60 && t.s.count("Failure") < 2; ++k) t.s.frame();
  ASSERT_EQ(t.s.count("Failure"), 2);
  EXPECT_EQ(t.s.spawns[1].position, (vx::Vec3{0, 0, 0}));
  t.s.frames(27);
  EXPECT_EQ(t.s.e.sceneLoads(), 0);
  t.s.frames(5);
  EXPECT_EQ(t.s.e.sceneLoads(), 1);
}

// After the glass broke, ball 3 in the vase and a tap on it fail no more and reload nothing;
// nor does a reload pending from ball 3 just before the win.
TEST(GlassTable, AfterTheWinTheVaseStaysQuiet) {
  TableScene t;
  t.roll(t.ball("7", {0, 20}), {0, 20}, 0.5f);
  ASSERT_EQ(t.s.count("Success"), 1);
  t.roll(t.ball("3", {15, -10}), {30, 0}, 1);
  t.s.tap(kVase);
  t.s.frames(60);
  EXPECT_EQ(t.s.count("Failure"), 0);
  EXPECT_EQ(t.s.e.sceneLoads(), 0);

  TableScene late;
  late.ball("3", {15, -10})->getComponent<vx::Rigidbody2D>()->setVelocity({30, 0});
  for (int k = 0; k < 60 && late.s.spawns.empty(); ++k) late.s.frame();
  ASSERT_EQ(late.s.count("Failure"), 1);
  late.roll(late.ball("7", {0, 22}), {0, 30}, 0.3f);
  ASSERT_EQ(late.s.count("Success"), 1);
  late.s.frames(60);
  EXPECT_EQ(late.s.e.sceneLoads(), 0);
}

}  // namespace
}  // namespace levels::test
