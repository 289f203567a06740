// The coffee cup on a hand-built scene: the cup's trigger area, things tagged "tea" and "cfe"
// moved into it, and the milk carton whose drop falls under gravity.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "levels/coffeecup/CupWin.h"
#include "levels/coffeecup/DrpMilk.h"
#include "levels/common/level_test_scene.h"

namespace levels::test {
namespace {

constexpr vx::Vec3 kCup{0, -22, 0}, kAside{30, 30, 0};

struct Kitchen {
  explicit Kitchen(vx::Vec3 cartonAt = {0, 10, 0}) {
    s.e.setAudio(&audio);
    vx::GameObject* cupObj = s.e.createObject("Cup");
    cupObj->setPosition(kCup);
    cupPicture = cupObj->addComponent<vx::SpriteRenderer>();
    cupPicture->picture = {"cup"};
    pour = cupObj->addComponent<vx::AudioSource>();
    pour->clip = {"pour"};
    s.add<vx::BoxCollider2D>(cupObj, [](vx::BoxCollider2D& b) {
      b.size = {16, 16};
      b.isTrigger = true;
    });
    carton = s.card("Carton", cartonAt, {10, 10});
    drop = s.e.createObject("Drop", carton);
    drop->setLocalPosition({0, -7, 0});
    drop->setTag("drp");
    s.add<vx::BoxCollider2D>(drop, [](vx::BoxCollider2D& b) {
      b.size = {2, 2};
      b.isTrigger = true;
    });
    s.add<vx::Rigidbody2D>(drop, [](vx::Rigidbody2D& r) { r.gravityScale = 4; });
    drop->setActive(false);
    s.add<DrpMilk>(carton, [&](DrpMilk& d) { d.dropMilk = drop; });
    cup = s.add<CupWin>(cupObj, [&](CupWin& c) {
      c._audioSource.setBase(pour);
      c._spriteRenderer.setBase(cupPicture);
      c.cupWater = {"water"}, c.cupCoffee = {"coffee"}, c.cupMilk = {"latte"};
      c.dropMilk = drop;
      c._prefabTrue = s.success.get();
      c._prefabFalse = s.failure.get();
    });
    for (const char* tag : {"tea", "cfe"}) {
      vx::GameObject* o = s.card(tag, kAside, {4, 4});
      o->setTag(tag);
      s.add<vx::Rigidbody2D>(o, [](vx::Rigidbody2D& r) { r.bodyType = "Kinematic"; });
      things.push_back(o);
    }
    s.frame();
  }
  // "tea" or "cfe" put into the cup and taken out again.
  void bring(const std::string& tag) {
    vx::GameObject* o = things[tag == "tea" ? 0 : 1];
    o->setPosition(kCup);
    s.frames(3);
    o->setPosition(kAside);
    s.frames(3);
  }
  // A tap on the carton and time for the drop to fall.
  void milk(float seconds = 1.5f) {
    s.tap(carton->position());
    s.frames(static_cast<int>(seconds * 60));
  }
  std::string picture() const { return cupPicture->picture.name; }

  std::vector<std::string> sounds;
  SoundLog audio{sounds};
  LevelScene s;
  vx::SpriteRenderer* cupPicture = nullptr;
  vx::AudioSource* pour = nullptr;
  vx::GameObject* carton = nullptr;
  vx::GameObject* drop = nullptr;
  CupWin* cup = nullptr;
  std::vector<vx::GameObject*> things;
};

struct Recipe {
  std::vector<std::string> steps;  // what reaches the cup, in order ("milk": a drop)
  std::string picture;
  int successes, failures;
};
std::ostream& operator<<(std::ostream& os, const Recipe& r) {
  for (auto& s : r.steps) os << s << " ";
  return os;
}
class CoffeeCupRecipe : public ::testing::TestWithParam<Recipe> {};

TEST_P(CoffeeCupRecipe, WhatTheCupShows) {
  const Recipe& r = GetParam();
  Kitchen k;
  for (const std::string& step : r.steps) step == "milk" ? k.milk() : k.bring(step);
  EXPECT_EQ(k.picture(), r.picture);
  EXPECT_EQ(k.s.count("Success"), r.successes);
  EXPECT_EQ(k.s.count("Failure"), r.failures);
}

INSTANTIATE_TEST_SUITE_P(
    Cup, CoffeeCupRecipe,
    ::testing::Values(Recipe{{"tea"}, "water", 0, 0}, Recipe{{"cfe"}, "cup", 0, 0},
                      Recipe{{"tea", "cfe"}, "coffee", 0, 0},
                      Recipe{{"cfe", "tea"}, "coffee", 0, 0}, Recipe{{"milk"}, "cup", 0, 1},
                      Recipe{{"tea", "milk"}, "water", 0, 1},
                      Recipe{{"tea", "cfe", "milk"}, "latte", 1, 0},
                      Recipe{{"cfe", "tea", "milk", "tea"}, "latte", 1, 0},
                      // A missed drop is hidden and the carton gives another.
                      Recipe{{"milk", "tea", "milk", "cfe", "milk"}, "latte", 1, 2}));

TEST(CoffeeCup, ThePouringSoundPlaysOnlyWhenTheCupChanges) {
  Kitchen k;
  k.bring("tea");
  k.bring("tea");
  k.bring("cfe");
  k.bring("tea");
  EXPECT_EQ(k.sounds, std::vector<std::string>{"play pour"});
}

// The milk drop misses the cup and falls out of the view: it is hidden, and the next tap sends a
// fresh drop from the carton's spout, at rest.
TEST(CoffeeCup, ADropThatFallsOutOfViewComesBackToTheCarton) {
  Kitchen k({30, 10, 0});
  k.milk(0.3f);
  ASSERT_TRUE(k.drop->activeSelf());
  const float fallen = k.drop->position().y;
  EXPECT_LT(fallen, 3);
  k.s.frames(300);
  EXPECT_FALSE(k.drop->activeSelf());
  EXPECT_EQ(k.drop->localPosition(), (vx::Vec3{0, -7, 0}));
  k.milk(0.3f);
  EXPECT_TRUE(k.drop->activeSelf());
  EXPECT_NEAR(k.drop->position().y, fallen, 0.01f);
  EXPECT_EQ(k.s.spawns.size(), 0u);
}

// After the latte the drop is gone for good: the carton gives nothing more.
TEST(CoffeeCup, TheDropIsRemovedWithTheSuccess) {
  Kitchen k;
  k.bring("tea");
  k.bring("cfe");
  k.milk();
  ASSERT_EQ(k.s.count("Success"), 1);
  EXPECT_EQ(k.cup->dropMilk.get(), nullptr);
  k.milk();
  EXPECT_EQ(k.s.spawns.size(), 1u);
}

}  // namespace
}  // namespace levels::test
