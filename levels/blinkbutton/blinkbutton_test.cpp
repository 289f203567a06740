// The blinking button and the finger pad on a hand-built scene: the ten seconds on game time and
// only while the game view shows, a press that fails and reloads, nothing of that after the win,
// the blink, and the finger marks.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/sprite_renderer.h"
#include "levels/blinkbutton/ButtonRest.h"
#include "levels/blinkbutton/Spawnpalec.h"
#include "levels/common/level_test_scene.h"

namespace levels::test {
namespace {

constexpr vx::Vec3 kButton{0, 12, 0};

struct ButtonScene {
  ButtonScene() {
    s.allowReload();
    game = s.e.createObject("GameView");
    vx::GameObject* b = s.card("Button", kButton, {20, 20});
    renderer = s.add<vx::SpriteRenderer>(b);
    button = s.add<ButtonRest>(b, [&](ButtonRest& c) {
      c.b1 = {"rest"};
      c.b2 = {"lit"};
      c.spriteRenderer = renderer;
      c._prefabTrue = s.success.get();
      c._prefabFalse = s.failure.get();
      c._game = game;
    });
  }
  // Whole frames of 1/60 s: `t` seconds of them.
  void seconds(float t) { s.frames(static_cast<int>(t * 60 + 0.5f)); }
  LevelScene s;
  vx::GameObject* game = nullptr;
  vx::SpriteRenderer* renderer = nullptr;
  ButtonRest* button = nullptr;
};

// Left alone: a success at the origin at 10 s, and another at 20 s; the level never reloads.
TEST(BlinkButton, TenSecondsUntouchedWinAndTheWinRepeats) {
  ButtonScene b;
  b.seconds(9.9f);
  EXPECT_EQ(b.s.spawns.size(), 0u);
  b.seconds(0.2f);
  ASSERT_EQ(b.s.count("Success"), 1);
  EXPECT_EQ(b.s.spawns[0].position, (vx::Vec3{0, 0, 0}));
  b.seconds(9.7f);
  EXPECT_EQ(b.s.count("Success"), 1);
  b.seconds(0.3f);
  EXPECT_EQ(b.s.count("Success"), 2);
  EXPECT_EQ(b.s.e.sceneLoads(), 0);
}

// A press at 9.9 s: a failure at the finger, the clock back to 0, the level reloaded 0.4 s later
// and no success meanwhile.
TEST(BlinkButton, APressJustBeforeTheTimeFailsAndReloads) {
  ButtonScene b;
  b.seconds(9.9f);
  b.s.press({3, 14});
  ASSERT_EQ(b.s.count("Failure"), 1);
  EXPECT_NEAR(b.s.spawns[0].position.x, 3, 0.01f);
  EXPECT_NEAR(b.s.spawns[0].position.y, 14, 0.01f);
  b.s.release({3, 14});
  b.seconds(0.3f);
  EXPECT_EQ(b.s.e.sceneLoads(), 0);
  EXPECT_EQ(b.s.count("Success"), 0);
  b.seconds(0.1f);
  EXPECT_EQ(b.s.e.sceneLoads(), 1);
}

// After the win a press neither fails nor reloads the level (the after-level panel stays), also
// when a press just before the win has its reload still pending.
TEST(BlinkButton, AfterTheWinAPressChangesNothing) {
  ButtonScene b;
  b.seconds(10.1f);
  ASSERT_EQ(b.s.count("Success"), 1);
  b.s.tap(kButton);
  b.seconds(1);
  EXPECT_EQ(b.s.count("Failure"), 0);
  EXPECT_EQ(b.s.e.sceneLoads(), 0);

  ButtonScene late;
  late.seconds(4.5f);
  late.s.press(kButton);
  EXPECT_EQ(late.renderer->picture.name, "lit");
  late.s.release(kButton);
  EXPECT_EQ(late.renderer->picture.name, "rest");
  late.button->sec = 9.99f;  // the win falls inside the 0.4 s before the reload
  late.seconds(0.5f);
  EXPECT_EQ(late.s.count("Success"), 1);
  EXPECT_EQ(late.s.e.sceneLoads(), 0);
}

struct Pause {
  const char* name;
  float timeScale;
  bool gameShown;
};
std::ostream& operator<<(std::ostream& os, const Pause& c) {
  return os << c.name;
}

class BlinkButtonPause : public ::testing::TestWithParam<Pause> {};

// Time scale 0 (an advert) or the game view covered (menu, settings, shop): the clock and the
// blink stand; back in play they go on from where they were.
TEST_P(BlinkButtonPause, TheClocksStand) {
  ButtonScene b;
  b.seconds(1.5f);
  EXPECT_EQ(b.renderer->picture.name, "lit");
  b.s.e.time().timeScale = GetParam().timeScale;
  b.game->setActive(GetParam().gameShown);
  b.seconds(30);
  EXPECT_EQ(b.s.spawns.size(), 0u);
  EXPECT_EQ(b.renderer->picture.name, "lit");
  b.s.e.time().timeScale = 1;
  b.game->setActive(true);
  b.seconds(8.3f);
  EXPECT_EQ(b.s.count("Success"), 0);
  b.seconds(0.3f);
  EXPECT_EQ(b.s.count("Success"), 1);
}

INSTANTIATE_TEST_SUITE_P(BlinkButton, BlinkButtonPause,
                         ::testing::Values(Pause{"TimeScaleZero", 0, true},
                                           Pause{"GameViewHidden", 1, false}),
                         ::testing::PrintToStringParamName());

struct Blink {
  float at;
  const char* picture;
};
std::ostream& operator<<(std::ostream& os, const Blink& c) {
  return os << c.at << " s";
}

class BlinkButtonBlink : public ::testing::TestWithParam<Blink> {};

// Lit for the second half of every two seconds, at rest for the first half.
TEST_P(BlinkButtonBlink, LitInTheSecondHalfOfEachTwoSeconds) {
  ButtonScene b;
  b.renderer->picture = {"rest"};
  b.seconds(GetParam().at);
  EXPECT_EQ(b.renderer->picture.name, GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(BlinkButton, BlinkButtonBlink,
                         ::testing::Values(Blink{0.5f, "rest"}, Blink{0.95f, "rest"},
                                           Blink{1.1f, "lit"}, Blink{1.9f, "lit"},
                                           Blink{2.1f, "rest"}, Blink{3.5f, "lit"},
                                           Blink{4.5f, "rest"}));

struct PadScene {
  PadScene() {
    finger = std::make_shared<vx::GameObject>("Finger");
    pad = s.card("Pad", {0, -40}, {60, 20});
    s.add<Spawnpalec>(pad, [&](Spawnpalec& c) { c.finger = finger.get(); });
  }
  int marks() const { return static_cast<int>(pad->children().size()); }
  LevelScene s;
  std::shared_ptr<vx::GameObject> finger;
  vx::GameObject* pad = nullptr;
};

// A drag that began on the pad leaves one mark a frame under the finger, children of the pad,
// upright; it stops with the release. A press beside the pad leaves none.
TEST(FingerPad, MarksFollowAHeldPressThatBeganOnThePad) {
  PadScene p;
  p.s.press({-20, -40});
  p.s.moveTo({-10, -42});
  p.s.moveTo({0, -44});
  ASSERT_GE(p.marks(), 3);
  vx::GameObject* last = p.pad->children().back().get();
  EXPECT_NEAR(last->position().x, 0, 0.01f);
  EXPECT_NEAR(last->position().y, -44, 0.01f);
  EXPECT_EQ(last->rotation(), 0);
  p.s.release({0, -44});
  int afterRelease = p.marks();
  p.s.frames(10);
  EXPECT_EQ(p.marks(), afterRelease);

  PadScene beside;
  beside.s.press({0, 10});
  beside.s.moveTo({0, -40});
  beside.s.frames(5);
  EXPECT_EQ(beside.marks(), 0);
}

// A very long scribble keeps the newest marks only.
TEST(FingerPad, OldestMarksGoPastTheCap) {
  PadScene p;
  p.s.press({0, -40});
  p.s.frames(static_cast<int>(Spawnpalec::kMaxMarks) + 50);
  EXPECT_EQ(p.marks(), static_cast<int>(Spawnpalec::kMaxMarks));
}

}  // namespace
}  // namespace levels::test
