/*
 * Tests the animation player by running engine frames of a sixtieth of a second on a one-object
 * scene and comparing the object with values worked out by hand. The shared clip lasts one second
 * and changes every property, so elapsed time reads directly as the fraction of the way between
 * its two keys. The last test needs no engine: it runs the content check on a bare component.
 */
#include "engine/render/animator.h"

#include <gtest/gtest.h>

#include "engine/content/issues.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_test_scene.h"

namespace vx {
namespace {

constexpr float kDt = 1 / 60.f;

struct Scene {
  // Declared before the engine, which is given a pointer to it, so the device is destroyed after
  // the engine.
  uitest::ScreenDevice device;
  Engine e;
  GameObject* o = nullptr;
  Animator* anim = nullptr;
  SpriteRenderer* sprite = nullptr;
  Scene() {
    e.setDevice(&device);
    o = e.createObject("Bee");
    sprite = o->addComponent<SpriteRenderer>();
    anim = o->addComponent<Animator>();
    anim->times = {0, 1};
    anim->rotation = {0, 90};
    anim->position = {0, 0, 10, -4};
    anim->scale = {1, 1, 3, 2};
    anim->frames = {{"bee1"}, {"bee2"}};
  }
  void run(float seconds) {
    // Rounds to whole frames, because truncation could drop one when the division lands just below
    // an integer.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n; ++i) e.frame(kDt);
  }
};

TEST(Animator, KeysAreInterpolatedAndPicturesStep) {
  Scene s;
  s.run(0.5f);
  EXPECT_NEAR(s.o->localRotation(), 45, 1);
  EXPECT_NEAR(s.o->localPosition().x, 5, 0.2f);
  EXPECT_NEAR(s.o->localPosition().y, -2, 0.1f);
  EXPECT_NEAR(s.o->localScale().x, 2, 0.05f);
  EXPECT_NEAR(s.o->localScale().y, 1.5f, 0.05f);
  EXPECT_EQ(s.sprite->picture.name, "bee1");
  s.run(0.45f);
  // At 0.95 s the second key is not reached yet, so the first picture still shows.
  EXPECT_EQ(s.sprite->picture.name, "bee1");
  // Looping: past the end the clip starts over.
  s.run(0.3f);
  // 0.5 + 0.45 + 0.3 = 1.25 s, which wraps to 0.25 s and gives 22.5 degrees.
  EXPECT_NEAR(s.o->localRotation(), 0.25f * 90, 2);
}

TEST(Animator, SwitchedOffItHoldsThePoseAndSwitchedOnItStartsOver) {
  Scene s;
  s.run(0.5f);
  s.anim->setEnabled(false);
  s.run(0.3f);
  EXPECT_NEAR(s.o->localRotation(), 45, 1);
  s.anim->setEnabled(true);
  s.e.frame(kDt);
  // One frame from the start turns the object 1.5 degrees; had the clip gone on from where it
  // stopped, it would be near 46.5.
  EXPECT_NEAR(s.o->localRotation(), 90 * kDt, 0.5f);
}

TEST(Animator, WithoutLoopItStopsAtTheLastKeyAndTimeScaleZeroFreezesIt) {
  Scene s;
  s.anim->loop = false;
  s.run(2);
  // The clock is clamped to exactly 1, where the last key's value is used unblended, so a tight
  // comparison holds.
  EXPECT_FLOAT_EQ(s.o->localRotation(), 90);
  EXPECT_EQ(s.sprite->picture.name, "bee2");
  Scene t;
  t.run(0.25f);
  // A zero scale makes deltaTime 0, so the clock stays at 0.25 s through the next 60 frames.
  t.e.time().timeScale = 0;
  t.run(1);
  EXPECT_NEAR(t.o->localRotation(), 22.5f, 1);
}

TEST(Animator, ContentChecksTheKeysAgainstTheValues) {
  struct Case {
    const char* what;
    std::vector<float> times, rotation, position;
    const char* field;  // nullptr: no error
  };
  const Case cases[] = {
      {"good", {0, 0.5f, 1}, {0, 1, 2}, {0, 0, 1, 1, 2, 2}, nullptr},
      {"no keys", {}, {}, {}, "times"},
      {"falling times", {0, 1, 0.5f}, {}, {}, "times"},
      {"a rotation short", {0, 1}, {0}, {}, "rotation"},
      {"positions not in pairs", {0, 1}, {}, {0, 0, 1}, "position"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Animator a;
    a.times = c.times;
    a.rotation = c.rotation;
    a.position = c.position;
    ContentIssues issues;
    ComponentCheck check(issues, "levels/3.json", "Levels/3/Bee");
    a.check(check);
    if (!c.field) {
      EXPECT_FALSE(issues.hasErrors()) << issues.show();
    } else {
      ASSERT_TRUE(issues.hasErrors());
      // Each bad case breaks one rule, so the first issue must name the expected field.
      EXPECT_EQ(issues.all()[0].field, c.field);
    }
  }
}

}  // namespace
}  // namespace vx
