// Snow water on a hand-built scene: flakes that melt under a held finger, drops dragged into
// the glass, the glass's pictures and the tap that wins.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "levels/common/level_test_scene.h"
#include "levels/snow/MeltingSnowflakesOne.h"
#include "levels/snow/WinSnow.h"
#include "platform/headless/headless_audio.h"

namespace levels::test {
namespace {

const vx::Vec3 kGlass{0, -38};

struct SnowWater {
  vx::HeadlessAudio audio;  // outlives the engine, which stops every voice as it goes
  LevelScene s;
  bool audible = (s.e.setAudio(&audio), true);
  vx::GameObject* glassObject = s.e.createObject("Glass");
  vx::SpriteRenderer* glassPicture = nullptr;
  vx::AudioSource* plop = nullptr;
  WinSnow* glass = nullptr;

  SnowWater() {
    glassObject->setTag("Glass");
    glassObject->setPosition(kGlass);
    s.add<vx::BoxCollider2D>(glassObject, [](vx::BoxCollider2D& b) {
      b.size = {14, 18};
      b.isTrigger = true;
    });
    glassPicture = s.add<vx::SpriteRenderer>(
        glassObject, [](vx::SpriteRenderer& r) { r.picture = {"glass_empty"}; });
    plop = s.add<vx::AudioSource>(glassObject, [](vx::AudioSource& a) { a.clip.name = "drop"; });
    glass = s.add<WinSnow>(glassObject, [this](WinSnow& w) {
      w._spriteRenderer = glassPicture;
      w.GlassWater1 = {"glass_1"};
      w.GlassWater2 = {"glass_2"};
      w.GlassWater3 = {"glass_3"};
      w._prefabTrue = s.success.get();
    });
  }
  // A draggable flake, as in the level: a kinematic body, one box (or two).
  vx::GameObject* flake(vx::Vec3 at, bool twoColliders = false) {
    vx::GameObject* o = draggable(s, "Flake", at, {8, 8});
    if (twoColliders) s.add<vx::BoxCollider2D>(o, [](vx::BoxCollider2D& b) { b.size = {6, 6}; });
    auto* r = s.add<vx::SpriteRenderer>(o, [](vx::SpriteRenderer& p) { p.picture = {"flake"}; });
    s.add<MeltingSnowflakesOne>(o, [&](MeltingSnowflakesOne& m) {
      m._spriteRenderer = r;
      m._drop = {"drop"};
      m._audioSource = plop;
      m.winSnow = glass;
    });
    return o;
  }
  static std::string picture(vx::GameObject* o) {
    return o->getComponent<vx::SpriteRenderer>()->picture.name;
  }
  void wait(float seconds, float dt = kFrame) {
    s.frames(static_cast<int>(seconds / dt + 0.5f), dt);
  }
  // Pressed and held `seconds`, then dragged into the glass and let go there.
  void meltAndPour(vx::Vec3 at, float seconds = 1.6f) {
    s.press(at);
    wait(seconds);
    for (float i = 1; i <= 8; ++i) s.moveTo(at + (kGlass - at) * (i / 8));
    s.release(kGlass);
    s.frames(3);
  }
};

// Held the full time it melts; held less and let go, or slid off, it stays a flake, and a new
// hold waits the full time again. At time scale 0 it never melts.
TEST(SnowMelt, MeltsOnlyAfterAFullHold) {
  SnowWater w;
  vx::GameObject* f = w.flake({-25, 30});
  w.s.press({-25, 30});
  w.wait(1.2f);
  w.s.release({-25, 30});
  w.wait(1);
  EXPECT_EQ(SnowWater::picture(f), "flake");
  w.s.press({-25, 30});
  w.wait(1.2f);
  EXPECT_EQ(SnowWater::picture(f), "flake");
  w.wait(0.4f);
  EXPECT_EQ(SnowWater::picture(f), "drop");

  vx::GameObject* g = w.flake({25, 30});
  w.s.release({-25, 30});
  w.s.e.input().mouseMove(w.s.screen({25, 30}));
  w.wait(1);
  w.s.moveTo({10, -10});  // slid off before it melted
  w.wait(1);
  EXPECT_EQ(SnowWater::picture(g), "flake");
  w.s.e.time().timeScale = 0;
  w.s.press({25, 30});
  w.wait(3);
  EXPECT_EQ(SnowWater::picture(g), "flake");
}

// The pointer resting on a flake without a press melts it too.
TEST(SnowMelt, PointerRestingOnAFlakeMeltsIt) {
  SnowWater w;
  vx::GameObject* f = w.flake({0, 42});
  w.s.moveTo({0, 42});
  w.wait(1.6f);
  EXPECT_EQ(SnowWater::picture(f), "drop");
}

// A whole flake in the glass is not poured; a drop is, once: it sounds, fills the glass one
// step and is gone.
TEST(SnowGlass, OnlyADropIsPouredAndOnlyOnce) {
  SnowWater w;
  vx::GameObject* f = w.flake({-25, 30});
  w.meltAndPour({-25, 30}, 0.5f);
  w.wait(1);
  EXPECT_EQ(w.glass->waterLine, 0);
  EXPECT_NE(w.s.e.find("Flake"), nullptr);
  w.s.e.destroy(f);
  w.s.frame();
  w.flake({0, 42});
  w.meltAndPour({0, 42});
  EXPECT_EQ(w.glass->waterLine, 1);
  EXPECT_EQ(w.glassPicture->picture.name, "glass_1");
  EXPECT_EQ(w.s.e.find("Flake"), nullptr);
  EXPECT_EQ(w.audio.started, (std::vector<std::string>{"drop"}));
}

struct Pour {
  const char* how;
  float dt;           // frame length: 0.05 s holds two or three physics steps
  bool twoColliders;  // the drop overlaps the glass with two colliders
};
std::ostream& operator<<(std::ostream& os, const Pour& c) {
  return os << c.how;
}

class SnowPourOnce : public ::testing::TestWithParam<Pour> {};

// The overlap lasts several physics steps of a frame, and two colliders of the drop may overlap
// the glass, while the drop's removal waits for the end of the frame: it still counts once.
// (Two guards hold this: the engine sends nothing to an object waiting for removal, and the
// drop latches at its first count.)
TEST_P(SnowPourOnce, OneDropRaisesTheWaterOnce) {
  const Pour& c = GetParam();
  SnowWater w;
  vx::GameObject* f = w.flake({-25, 30}, c.twoColliders);
  w.s.press({-25, 30});
  w.wait(1.6f);
  w.s.release({-25, 30});
  f->setPosition(kGlass);
  w.s.frame(c.dt);
  w.s.frames(3, c.dt);
  EXPECT_EQ(w.glass->waterLine, 1);
  EXPECT_EQ(w.glassPicture->picture.name, "glass_1");
  EXPECT_EQ(w.audio.started.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Snow, SnowPourOnce,
                         ::testing::Values(Pour{"one step a frame", 1.0f / 60, false},
                                           Pour{"several steps a frame", 0.05f, false},
                                           Pour{"two colliders", 1.0f / 60, true},
                                           Pour{"two colliders, several steps", 0.05f, true}));

// Two drops: the second picture, and a tap on the glass wins nothing; the third drop shows the
// full glass, and the first tap after it wins at the pointer, once.
TEST(SnowGlass, ThirdDropThenATapWins) {
  SnowWater w;
  const vx::Vec3 flakes[] = {{-25, 30}, {0, 42}, {25, 30}};
  for (int i = 0; i < 2; ++i) {
    w.flake(flakes[i]);
    w.meltAndPour(flakes[i]);
  }
  EXPECT_EQ(w.glassPicture->picture.name, "glass_2");
  w.s.tap(kGlass);
  EXPECT_TRUE(w.s.spawns.empty());
  w.flake(flakes[2]);
  w.meltAndPour(flakes[2]);
  EXPECT_EQ(w.glass->waterLine, 3);
  EXPECT_EQ(w.glassPicture->picture.name, "glass_3");
  w.s.tap(kGlass + vx::Vec3{2, 3});
  ASSERT_EQ(w.s.count("Success"), 1);
  EXPECT_NEAR(w.s.spawns[0].position.x, 2, 0.01f);
  EXPECT_NEAR(w.s.spawns[0].position.y, -35, 0.01f);
  w.s.tap(kGlass);
  EXPECT_EQ(w.s.count("Success"), 1);
}

// A fourth drop raises the count but keeps the full glass's picture.
TEST(SnowGlass, PictureStaysFullAfterThree) {
  SnowWater w;
  for (int i = 0; i < 4; ++i) w.glass->SkinChangedGlass();
  EXPECT_EQ(w.glass->waterLine, 4);
  EXPECT_EQ(w.glassPicture->picture.name, "glass_3");
}

}  // namespace
}  // namespace levels::test
