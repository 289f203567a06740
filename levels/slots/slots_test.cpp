// The slot machine on a hand-built scene: the spin's timeline of reels and its failure marker,
// the three windows that follow the sevens, and the win when all three hold one.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/rigidbody2d.h"
#include "levels/common/level_test_scene.h"
#include "levels/common/test_audio.h"
#include "levels/slots/BuStart777.h"
#include "levels/slots/Trig71.h"
#include "levels/slots/Trig72.h"
#include "levels/slots/Trig73.h"
#include "levels/slots/Win777.h"

namespace levels::test {
namespace {

constexpr vx::Vec3 kTarget{0, -15, 2};
constexpr vx::Vec3 kAway{0, 45, 0};

vx::Vec3 windowAt(int k) {
  return {-12.0f + 12.0f * static_cast<float>(k), 5, 0};
}

struct SlotScene {
  SlotScene() {
    s.e.setAudio(&audio);
    vx::GameObject* m = s.e.createObject("Machine");
    vx::GameObject* target = s.e.createObject("Target", m);
    target->setPosition(kTarget);
    std::vector<vx::Animator*> anims;
    for (int k = 0; k < 3; ++k) {
      vx::GameObject* r = s.e.createObject("Reel" + std::to_string(k), m);
      anims.push_back(s.add<vx::Animator>(r, [](vx::Animator& a) {
        a.times = {0, 1};
        a.rotation = {0, 360};
        a.setEnabled(false);
      }));
      vx::GameObject* w = s.e.createObject("Window" + std::to_string(k));
      w->setPosition(windowAt(k));
      s.add<vx::BoxCollider2D>(w, [](vx::BoxCollider2D& b) {
        b.size = {8, 10};
        b.isTrigger = true;
      });
      if (k == 0) w->addComponent<Trig71>();
      if (k == 1) w->addComponent<Trig72>();
      if (k == 2) w->addComponent<Trig73>();
      sevens.push_back(seven(kAway));
    }
    auto* sound = s.add<vx::AudioSource>(m, [](vx::AudioSource& a) { a.clip.name = "spin"; });
    start = s.add<BuStart777>(m, [&](BuStart777& b) {
      for (auto* a : anims) b.animation777.items.emplace_back(a);
      b.Target = target;
      b.audioSource = sound;
      b._prefabFalse = s.failure.get();
    });
    reels = anims;
    s.add<Win777>(m, [&](Win777& w) { w._prefabTrue = s.success.get(); });
    s.frame();
  }
  vx::GameObject* seven(vx::Vec3 at) {
    vx::GameObject* o = s.card("Seven", at, {4, 4});
    o->setTag("7");
    s.add<vx::Rigidbody2D>(o, [](vx::Rigidbody2D& r) { r.bodyType = "Kinematic"; });
    return o;
  }
  void put(vx::GameObject* o, vx::Vec3 at) {
    o->setPosition(at);
    s.frames(3);
  }
  std::vector<bool> spinning() const {
    std::vector<bool> out;
    for (auto* a : reels) out.push_back(a->enabled());
    return out;
  }
  // Whole frames of 1/100 s, so the delayed calls fall on known frames.
  void seconds(float t) { s.frames(static_cast<int>(t * 100 + 0.5f), 0.01f); }
  CountingAudio audio;  // outlives the scene, whose sound sources stop at its end
  LevelScene s;
  BuStart777* start = nullptr;
  std::vector<vx::Animator*> reels;
  std::vector<vx::GameObject*> sevens;
};

// A spin: sound and all three reels at once; they stop at 2.65, 2.75 and 2.85 s; the failure
// marker comes at Target (its depth kept) at 3.05 s.
TEST(SlotMachine, ASpinStopsTheReelsInTurnAndAlwaysFails) {
  SlotScene m;
  m.start->ClickButton777();
  EXPECT_EQ(m.audio.started["spin"], 1);
  EXPECT_EQ(m.spinning(), (std::vector<bool>{true, true, true}));
  m.seconds(2.63f);
  EXPECT_EQ(m.spinning(), (std::vector<bool>{true, true, true}));
  m.seconds(0.04f);
  EXPECT_EQ(m.spinning(), (std::vector<bool>{false, true, true}));
  m.seconds(0.1f);
  EXPECT_EQ(m.spinning(), (std::vector<bool>{false, false, true}));
  m.seconds(0.1f);
  EXPECT_EQ(m.spinning(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(m.s.spawns.size(), 0u);
  m.seconds(0.2f);
  ASSERT_EQ(m.s.count("Failure"), 1);
  EXPECT_EQ(m.s.spawns[0].position, kTarget);
}

// With time scale 0 (an advert) the spin stands; a second press during a spin runs a second
// chain, so two failure markers come.
TEST(SlotMachine, TheSpinWaitsOnGameTimeAndPressesAddUp) {
  SlotScene m;
  m.start->ClickButton777();
  m.s.e.time().timeScale = 0;
  m.seconds(10);
  EXPECT_EQ(m.spinning(), (std::vector<bool>{true, true, true}));
  m.s.e.time().timeScale = 1;
  m.seconds(1);
  m.start->ClickButton777();
  m.seconds(2.5f);
  EXPECT_EQ(m.s.count("Failure"), 1);
  m.seconds(1.5f);
  EXPECT_EQ(m.s.count("Failure"), 2);
  EXPECT_EQ(m.audio.started["spin"], 2);
}

// A seven in a window sets only that window's flag, and leaving clears it; the success needs
// all three at once, comes at the finger once; the spin's own failure still follows.
TEST(SlotMachine, ThreeSevensInTheWindowsWin) {
  SlotScene m;
  m.put(m.sevens[0], windowAt(0));
  m.put(m.sevens[1], windowAt(1));
  EXPECT_EQ(Win777::s1, 1);
  EXPECT_EQ(Win777::s2, 1);
  EXPECT_EQ(Win777::s3, 0);
  m.put(m.sevens[0], kAway);
  EXPECT_EQ(Win777::s1, 0);
  EXPECT_EQ(Win777::s2, 1);
  m.put(m.sevens[2], windowAt(2));
  EXPECT_EQ(m.s.spawns.size(), 0u);
  m.start->ClickButton777();
  m.put(m.sevens[0], windowAt(0));
  ASSERT_EQ(m.s.count("Success"), 1);
  m.put(m.sevens[0], kAway);
  m.put(m.sevens[0], windowAt(0));
  m.seconds(4);
  EXPECT_EQ(m.s.count("Success"), 1);
  EXPECT_EQ(m.s.count("Failure"), 1);
}

// Something untagged in a window (a reel symbol) sets nothing.
TEST(SlotMachine, OnlySevensCount) {
  SlotScene m;
  for (int k = 0; k < 3; ++k) {
    m.sevens[static_cast<size_t>(k)]->setTag("cherry");
    m.put(m.sevens[static_cast<size_t>(k)], windowAt(k));
  }
  EXPECT_EQ(Win777::s1 + Win777::s2 + Win777::s3, 0);
  EXPECT_EQ(m.s.spawns.size(), 0u);
}

}  // namespace
}  // namespace levels::test
