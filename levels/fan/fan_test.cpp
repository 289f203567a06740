// The fan level on a hand-built scene: the switch that toggles the spin and the hum, and the
// area that takes the hammer and the flashlight as wrong tries.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "levels/common/level_test_scene.h"
#include "levels/fan/TrigN.h"
#include "levels/fan/Ventel.h"
#include "platform/headless/headless_audio.h"

namespace levels::test {
namespace {

struct FanSwitch {
  // The sound output outlives the engine, which stops every voice as it goes.
  vx::HeadlessAudio audio;
  LevelScene s;
  bool audible = (s.e.setAudio(&audio), true);
  vx::GameObject* fan = s.e.createObject("Fan");
  vx::Animator* spin = s.add<vx::Animator>(fan, [](vx::Animator& a) {
    a.times = {0, 0.25f};
    a.rotation = {0, -360};
  });
  vx::AudioSource* hum = s.add<vx::AudioSource>(fan, [](vx::AudioSource& a) {
    a.clip.name = "hum";
    a.loop = true;
    a.playOnAwake = true;
  });
  Ventel* ventel = s.add<Ventel>(fan, [this](Ventel& v) {
    v._animator = spin;
    v._audioSource = hum;
  });
  void press() { s.e.callMethod(*ventel, "ButtonOnOff", {}), s.frame(); }
};

// Spinning at first; each press toggles the animation and the hum together, the first one off.
TEST(FanSwitch, FirstPressStopsThenEachPressToggles) {
  FanSwitch f;
  f.s.frames(5);
  ASSERT_TRUE(f.hum->isPlaying());
  EXPECT_NE(f.fan->rotation(), 0);
  for (bool on : {false, true, false, true}) {
    f.press();
    EXPECT_EQ(f.spin->enabled(), on);
    EXPECT_EQ(f.hum->isPlaying(), on);
    EXPECT_EQ(f.ventel->click, !on);
    float turn = f.fan->rotation();
    f.s.frames(3);
    EXPECT_EQ(f.fan->rotation() != turn, on) << "turning while " << (on ? "on" : "off");
  }
  EXPECT_TRUE(f.s.spawns.empty());
}

struct Brought {
  const char* tag;
  int failures;
};
std::ostream& operator<<(std::ostream& os, const Brought& c) {
  return os << c.tag;
}

class FanArea : public ::testing::TestWithParam<Brought> {};

// The hammer or the flashlight dragged into the fan spins a failure at the pointer on every
// entry; anything else, nothing.
TEST_P(FanArea, HammerAndFlashlightFailOnEveryEntry) {
  const Brought& c = GetParam();
  LevelScene s;
  vx::GameObject* area = s.e.createObject("Fan");
  area->setPosition({0, 18});
  s.add<vx::CircleCollider2D>(area, [](vx::CircleCollider2D& k) {
    k.radius = 14;
    k.isTrigger = true;
  });
  s.add<TrigN>(area, [&](TrigN& t) { t._prefabFalse = s.failure.get(); });
  vx::GameObject* tool = draggable(s, "Tool", {-28, -20}, {8, 8});
  tool->setTag(c.tag);
  s.press({-28, -20});
  for (float i = 1; i <= 10; ++i) s.moveTo(vx::Vec3{-28, -20} + vx::Vec3{30, 36} * (i / 10.0f));
  s.moveTo({2, 16});
  for (float i = 1; i <= 10; ++i) s.moveTo(vx::Vec3{2, 16} + vx::Vec3{0, -40} * (i / 10.0f));
  for (float i = 1; i <= 10; ++i) s.moveTo(vx::Vec3{2, -24} + vx::Vec3{0, 40} * (i / 10.0f));
  s.release({2, 16});
  s.frames(5);
  ASSERT_EQ(s.count("Failure"), c.failures);
  EXPECT_EQ(s.count("Success"), 0);
  // At the pointer, as the tool came in from below and then from below again.
  for (auto& spawn : s.spawns) EXPECT_LT(spawn.position.y, 10);
}

INSTANTIATE_TEST_SUITE_P(Fan, FanArea,
                         ::testing::Values(Brought{"hammer", 2}, Brought{"lentern", 2},
                                           Brought{"Untagged", 0}, Brought{"Hammer", 0}));

}  // namespace
}  // namespace levels::test
