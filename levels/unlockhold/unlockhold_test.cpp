// The phone's keypad and fingerprint pad on a hand-built scene: the four PIN slots, the clear
// key, and holds of different lengths on the pad with the mouse and with a finger.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "levels/common/level_test_scene.h"
#include "levels/unlockhold/DeletSimv.h"
#include "levels/unlockhold/MeaningButton.h"
#include "levels/unlockhold/WinMbLvl.h"

namespace levels::test {
namespace {

constexpr vx::Vec3 kPad{0, -45, 0}, kClear{20, -25, 0}, kAway{30, 40, 0};

// Keys stand 6 units apart on one row, from x = -30 for 0 to x = 24 for 9.
vx::Vec3 keyAt(int digit) {
  return {-30.0f + 6 * static_cast<float>(digit), 10, 0};
}

// Wires the pad, ten digit keys and the clear key to the same four text slots, so a test can type,
// clear and hold as a player would.
struct Phone {
  Phone() {
    for (int i = 0; i < 4; ++i) slots[i] = s.e.createObject("Slot")->addComponent<vx::Text>();
    home = s.e.createObject("Home");
    // Hidden at first, so that an active home screen later can only come from the unlock.
    home->setActive(false);
    pad = s.add<WinMbLvl>(s.card("Pad", kPad), [&](WinMbLvl& w) {
      w._prefabTrue = s.success.get();
      w._prefabFalse = s.failure.get();
      w._panelUnlock = home;
      w.txt1.setBase(slots[0]), w.txt2.setBase(slots[1]);
      w.txt3.setBase(slots[2]), w.txt4.setBase(slots[3]);
    });
    for (int d = 0; d < 10; ++d)
      s.add<MeaningButton>(s.card("Key", keyAt(d), {5, 5}), [&](MeaningButton& m) {
        // Each key points at the pad, which is why the pad is added before the keys.
        m.levelManager.setBase(pad);
        m._number = d;
      });
    s.add<DeletSimv>(s.card("Clear", kClear), [&](DeletSimv& c) {
      c.txt1.setBase(slots[0]), c.txt2.setBase(slots[1]);
      c.txt3.setBase(slots[2]), c.txt4.setBase(slots[3]);
    });
    s.frame();
  }
  // An empty slot prints as "_", so a gap keeps its place: 7, 0, 3 reads "703_".
  std::string display() const {
    std::string out;
    for (vx::Text* t : slots) out += t->text.empty() ? "_" : t->text;
    return out;
  }
  LevelScene s;
  vx::Text* slots[4] = {};
  vx::GameObject* home = nullptr;
  WinMbLvl* pad = nullptr;
};

TEST(UnlockHold, DigitsFillTheSlotsInOrderAndTheFourthFailsAtTheOrigin) {
  Phone p;
  // The 0 is included because it must count as a filled slot, being the text "0" and not an empty
  // one.
  for (int d : {7, 0, 3}) p.s.tap(keyAt(d));
  EXPECT_EQ(p.display(), "703_");
  EXPECT_EQ(p.s.spawns.size(), 0u);
  p.s.tap(keyAt(9));
  EXPECT_EQ(p.display(), "7039");
  ASSERT_EQ(p.s.count("Failure"), 1);
  // The 9 key was tapped at x = 24, so a marker at the origin shows that this failure ignores the
  // pointer.
  EXPECT_EQ(p.s.spawns[0].position, (vx::Vec3{0, 0, 0}));
  // A full display takes nothing more until cleared.
  p.s.tap(keyAt(5));
  EXPECT_EQ(p.display(), "7039");
  EXPECT_EQ(p.s.count("Failure"), 1);
  p.s.tap(kClear);
  EXPECT_EQ(p.display(), "____");
  p.s.tap(keyAt(5));
  EXPECT_EQ(p.display(), "5___");
}

struct HoldCase {
  const char* name;
  float seconds;  // how long the pad is held
  bool finger;
  int successes, failures;
};
std::ostream& operator<<(std::ostream& os, const HoldCase& c) {
  return os << c.name;
}
class UnlockHoldPad : public ::testing::TestWithParam<HoldCase> {};

// A short hold fails once, at the finger, however the pointer is lifted; a long one unlocks once
// and its release is no failure.
TEST_P(UnlockHoldPad, HoldLength) {
  const HoldCase& c = GetParam();
  Phone p;
  vx::Input& in = p.s.e.input();
  // The point lies off the pad's centre, so the check for x = 2 below tells the pointer's position
  // from the pad's.
  vx::Vec2 at = p.s.screen({2, -44, 0});
  c.finger ? in.touchDown(0, at) : in.mouseDown(at);
  // At 60 frames a second, 1.0 s gives 60 frames and 1.6 s gives 96, on either side of the 90 that
  // the default 1.5 s hold takes.
  p.s.frames(static_cast<int>(c.seconds * 60));
  c.finger ? in.touchUp(0, at) : in.mouseUp(at);
  // The extra frames give a doubled failure, from release and exit together, time to show.
  p.s.frames(3);
  EXPECT_EQ(p.s.count("Success"), c.successes);
  EXPECT_EQ(p.s.count("Failure"), c.failures);
  EXPECT_EQ(p.home->activeSelf(), c.successes == 1);
  if (!p.s.spawns.empty()) {
    EXPECT_NEAR(p.s.spawns[0].position.x, 2, 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(Pad, UnlockHoldPad,
                         ::testing::Values(HoldCase{"mouse_1s", 1.0f, false, 0, 1},
                                           HoldCase{"finger_1s", 1.0f, true, 0, 1},
                                           HoldCase{"mouse_1_6s", 1.6f, false, 1, 0},
                                           HoldCase{"finger_1_6s", 1.6f, true, 1, 0}),
                         [](const ::testing::TestParamInfo<HoldCase>& i) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, hence "1_6s" for 1.6 s.
                           return std::string(i.param.name);
                         });

TEST(UnlockHold, SlidingOffThePadFailsAndTheHoldDoesNotGoOn) {
  Phone p;
  p.s.press(kPad);
  p.s.frames(30);
  p.s.moveTo(kAway);
  EXPECT_EQ(p.s.count("Failure"), 1);
  // With the 30 frames before the slide this makes 120, past the 90 of a full hold, so a timer
  // left running would have unlocked by now.
  p.s.frames(90);
  // The exit already ended the hold, so this release must not add a second failure.
  p.s.release(kAway);
  EXPECT_EQ(p.s.count("Success"), 0);
  EXPECT_EQ(p.s.count("Failure"), 1);
}

// The hold counts scaled time: a paused game unlocks nothing.
TEST(UnlockHold, TheHoldStandsStillAtTimeScaleZero) {
  Phone p;
  p.s.press(kPad);
  p.s.e.time().timeScale = 0;
  // At normal speed 180 frames would be 3 s, twice the time needed.
  p.s.frames(180);
  EXPECT_EQ(p.s.count("Success"), 0);
  p.s.e.time().timeScale = 1;
  // The pointer was never lifted, so the same hold carries on; 91 frames is one more than 1.5 s
  // takes.
  p.s.frames(91);
  EXPECT_EQ(p.s.count("Success"), 1);
}

TEST(UnlockHold, AfterTheUnlockDigitsAreIgnored) {
  Phone p;
  p.s.press(kPad);
  p.s.frames(100);
  p.s.release(kPad);
  ASSERT_EQ(p.s.count("Success"), 1);
  // Four digits would fill the display and fail if ClickNumber did not return early once t is set.
  for (int d : {1, 2, 3, 4}) p.s.tap(keyAt(d));
  EXPECT_EQ(p.display(), "____");
  EXPECT_EQ(p.s.count("Failure"), 0);
}

}  // namespace
}  // namespace levels::test
