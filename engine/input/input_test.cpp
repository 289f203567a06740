// Input within a frame: touch phases, per-touch movement, the mouse as touch 0 and the pointer.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace vx {
namespace {

// "id:phase(dx,dy)" for every touch of the frame, in the order the input gives them.
std::string touches(const Input& in) {
  // Indexed by the numeric value of the phase, so the names must stay in the order of the
  // TouchPhase enumerators; a phase inserted there needs its name at the same place here.
  static const char* names[] = {"began", "moved", "stationary", "ended", "canceled"};
  std::string s;
  for (const Touch& t : in.touches()) {
    if (!s.empty()) s += " ";
    s += std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)];
    // Movement is printed whenever it is not exactly zero, so an expected "3:stationary" also
    // checks that the finger did not move. The casts below cut off fractions (a movement of 0.5
    // would print as 0), which is why the tables use whole pixels.
    if (!(t.deltaPosition == Vec2{})) {
      s += "(";
      s += std::to_string(static_cast<int>(t.deltaPosition.x));
      s += ",";
      s += std::to_string(static_cast<int>(t.deltaPosition.y));
      s += ")";
    }
  }
  return s;
}

// One step of a scripted run. A null function stands for a frame before which the backend reported
// nothing; an empty string expects a frame without touches.
struct FrameCase {
  std::function<void(Input&)> events;  // what the backend reported before the frame
  std::string expect;                  // the frame's touches
};

// Runs the steps on a single Input, so each row builds on the state left by the rows before it and
// cannot be moved on its own. A mismatch does not stop the run; the frame number in the message
// counts from 0.
void play(const char* name, const std::vector<FrameCase>& frames) {
  SCOPED_TRACE(name);
  Input in;
  for (size_t i = 0; i < frames.size(); ++i) {
    // Calling an empty std::function throws, so the silent frames have to be skipped here.
    if (frames[i].events) frames[i].events(in);
    in.beginFrame();
    EXPECT_EQ(touches(in), frames[i].expect) << "frame " << i;
  }
}

TEST(Input, TouchPhasesInAStableOrderWithTheirOwnMovement) {
  play("one finger's life", {{[](Input& in) {
                                in.touchDown(3, {10, 10});
                              },
                              "3:began"},
                             {nullptr, "3:stationary"},
                             {[](Input& in) {
                                // From {10, 10} to {14, 7} is (4,-3): y runs downwards, so a
                                // finger moving up has a negative movement.
                                in.touchMove(3, {14, 7});
                              },
                              "3:moved(4,-3)"},
                             {[](Input& in) {
                                // A move event to the place where the finger already is leaves it
                                // stationary: the phase follows the distance covered, not the
                                // arrival of an event.
                                in.touchMove(3, {14, 7});
                              },
                              "3:stationary"},
                             {[](Input& in) {
                                // The release carries a position of its own, and the way to it
                                // still counts: x goes from 14 to 20, so the ended touch reports
                                // (6,0). The touch is listed in that frame and gone in the next.
                                in.touchUp(3, {20, 7});
                              },
                              "3:ended(6,0)"},
                             {nullptr, ""}});
  play("fingers come and go; the list stays ordered by finger id",
       {{[](Input& in) {
           // Finger 5 comes first but is listed second, so arrival order cannot pass for id order.
           // In the next step finger 0 comes last and is listed first.
           in.touchDown(5, {0, 0});
           in.touchDown(2, {50, 50});
         },
         "2:began 5:began"},
        {[](Input& in) {
           in.touchMove(5, {1, 2});
           in.touchMove(2, {40, 50});
           in.touchDown(0, {9, 9});
         },
         "0:began 2:moved(-10,0) 5:moved(1,2)"},
        {[](Input& in) {
           // A cancel has no position, so the touch shows no movement in its last frame. Finger 0,
           // which got no event, turns from began to stationary.
           in.touchCancel(2);
           in.touchMove(5, {1, 5});
         },
         "0:stationary 2:canceled 5:moved(0,3)"},
        {[](Input& in) {
           in.touchUp(0, {9, 9});
         },
         "0:ended 5:stationary"},
        {nullptr, "5:stationary"}});
  play("moves within one frame add up", {{[](Input& in) {
                                            in.touchDown(1, {0, 0});
                                          },
                                          "1:began"},
                                         {[](Input& in) {
                                            in.touchMove(1, {5, 0});
                                            // The movement spans the whole frame, from {0, 0} to
                                            // the last position {5, 8}; taking the last event
                                            // alone would give (0,8).
                                            in.touchMove(1, {5, 8});
                                          },
                                          "1:moved(5,8)"}});
}

// A press and its release reported between two frames are seen over two frames (a held frame,
// then the release); a second press right after waits for the frame after.
TEST(Input, QuickTapsTakeOneFrameEach) {
  play("tap within one frame", {{[](Input& in) {
                                   in.touchDown(1, {5, 5});
                                   in.touchUp(1, {5, 5});
                                 },
                                 "1:began"},
                                {nullptr, "1:ended"},
                                {nullptr, ""}});
  // The four events need four frames. Both taps use finger id 1, so the second press has to wait
  // until the first release has been seen. It lands at {6, 6} and still shows no movement: a new
  // touch does not measure from where the old one ended.
  play("double tap within one frame", {{[](Input& in) {
                                          in.touchDown(1, {5, 5});
                                          in.touchUp(1, {5, 5});
                                          in.touchDown(1, {6, 6});
                                          in.touchUp(1, {6, 6});
                                        },
                                        "1:began"},
                                       {nullptr, "1:ended"},
                                       {nullptr, "1:began"},
                                       {nullptr, "1:ended"},
                                       {nullptr, ""}});
  // The mouse button follows the same rule as a finger, shown as touch 0.
  play("mouse click within one frame", {{[](Input& in) {
                                           in.mouseDown({5, 5});
                                           in.mouseUp({5, 5});
                                         },
                                         "0:began"},
                                        {nullptr, "0:ended"},
                                        {nullptr, ""}});
  play("mouse double click within one frame", {{[](Input& in) {
                                                  in.mouseDown({5, 5});
                                                  in.mouseUp({5, 5});
                                                  in.mouseDown({5, 5});
                                                  in.mouseUp({5, 5});
                                                },
                                                "0:began"},
                                               {nullptr, "0:ended"},
                                               {nullptr, "0:began"},
                                               {nullptr, "0:ended"},
                                               {nullptr, ""}});
}

// Where the device reports no touches, the held mouse counts as touch 0.
TEST(Input, HeldMouseIsTouchZero) {
  // Moving the mouse with no button held gives no touch, both before the press and after the
  // release. In between, the movement works as for a finger: {2, 2} to {7, 2} is (5,0), and the
  // release at {7, 4} adds (0,2).
  play("mouse press, drag and release", {{[](Input& in) {
                                            in.mouseMove({1, 1});
                                          },
                                          ""},
                                         {[](Input& in) {
                                            in.mouseDown({2, 2});
                                          },
                                          "0:began"},
                                         {[](Input& in) {
                                            in.mouseMove({7, 2});
                                          },
                                          "0:moved(5,0)"},
                                         {nullptr, "0:stationary"},
                                         {[](Input& in) {
                                            in.mouseUp({7, 4});
                                          },
                                          "0:ended(0,2)"},
                                         {[](Input& in) {
                                            in.mouseMove({9, 9});
                                          },
                                          ""}});
  // Both go down before the same frame, and the list holds the finger alone.
  play("with real touches the mouse is not one of them", {{[](Input& in) {
                                                             in.mouseDown({2, 2});
                                                             in.touchDown(4, {3, 3});
                                                           },
                                                           "4:began"}});
}

// One Input goes through mouse, two fingers, mouse again and a reset, so each block relies on the
// state the previous one left.
TEST(Input, PointerIsTheFirstFingerElseTheMouse) {
  Input in;
  // A move is enough to make the pointer known; it does not need a press.
  in.mouseMove({100, 100});
  in.beginFrame();
  EXPECT_TRUE(in.pointerKnown());
  EXPECT_FALSE(in.pointerHeld());
  EXPECT_FALSE(in.pointerIsFinger());

  in.touchDown(7, {10, 20});
  in.beginFrame();
  // The second finger gets a frame of its own. Finger 7 went down a frame earlier, so a
  // pointerWentDown() here could come from finger 2 alone.
  in.touchDown(2, {30, 40});
  in.beginFrame();
  EXPECT_TRUE(in.pointerIsFinger());
  EXPECT_TRUE(in.pointerHeld());
  EXPECT_FALSE(in.pointerWentDown());  // the second finger is not the pointer
  EXPECT_EQ(in.pointerPosition(), (Vec2{10, 20}));

  // Finger 2 is still down at {30, 40}, yet the pointer reports the release point of finger 7 and
  // does not jump to the finger that remains.
  in.touchUp(7, {11, 21});
  in.beginFrame();
  EXPECT_TRUE(in.pointerWentUp());
  EXPECT_EQ(in.pointerPosition(), (Vec2{11, 21}));

  // Every finger lifted: the pointer is where the last finger was, held by nobody.
  in.touchUp(2, {30, 40});
  // The first frame shows finger 2 as ended, the second drops it from the list.
  in.beginFrame();
  in.beginFrame();
  EXPECT_TRUE(in.touches().empty());
  EXPECT_FALSE(in.pointerHeld());
  EXPECT_FALSE(in.pointerWentDown());

  in.mouseDown({1, 2});
  in.beginFrame();
  EXPECT_TRUE(in.pointerWentDown());
  EXPECT_FALSE(in.pointerIsFinger());
  EXPECT_EQ(in.pointerPosition(), (Vec2{1, 2}));
  // pointerWentDown() lasts one frame, while pointerHeld() stays true until the release.
  in.beginFrame();
  EXPECT_FALSE(in.pointerWentDown());
  EXPECT_TRUE(in.pointerHeld());

  // The mouse button is still down from the step above, so the reset has a held pointer to drop
  // while it keeps this reading.
  in.setAcceleration({0.5f, 0, -0.8f});
  in.reset();
  in.beginFrame();
  EXPECT_FALSE(in.pointerHeld());
  EXPECT_TRUE(in.touches().empty());
  // A new process on the same phone: the phone is still tilted from its first frame on.
  EXPECT_EQ(in.acceleration(), (Vec3{0.5f, 0, -0.8f}));
}

// The tilt counts as in use for a few frames after the game read it (physics steps skip frames);
// a look from outside or a new process does not count.
TEST(Input, TiltIsInUseShortlyAfterTheGameReadsIt) {
  Input in;
  in.beginFrame();
  EXPECT_FALSE(in.tiltInUse());
  in.accelerationUnread();
  EXPECT_FALSE(in.tiltInUse());
  in.acceleration();
  EXPECT_TRUE(in.tiltInUse());
  // The limit is inclusive: with kTiltUseFrames at 6, the reading still counts after six new
  // frames and stops counting at the seventh.
  for (int i = 0; i < Input::kTiltUseFrames; ++i) in.beginFrame();
  EXPECT_TRUE(in.tiltInUse());
  in.beginFrame();
  EXPECT_FALSE(in.tiltInUse());
  // Read directly before the reset, so the tilt would still be in use if reset() did not clear it.
  in.acceleration();
  in.reset();
  EXPECT_FALSE(in.tiltInUse());
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

// Readings no device gives (a broken sensor, a driver's junk) never reach the game as such.
TEST(Input, ReadingsStayFiniteAndWithinTheirRanges) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    Vec3 reading;
    Vec3 seen;
  };
  // The cases share one Input and depend on their order: "huge" leaves {8, -8, 8}, which the two
  // rejected readings after it must not change. One bad axis rejects the whole reading, so the
  // zeros beside the NaN are not taken over either.
  const Case tilts[] = {
      {"ordinary", {0.3f, -0.2f, -0.9f}, {0.3f, -0.2f, -0.9f}},
      {"huge", {1e30f, -1e30f, 9}, {8, -8, 8}},
      {"infinite", {inf, 0, 0}, {8, -8, 8}},  // ignored: the last reading stays
      {"not a number", {0, nan, 0}, {8, -8, 8}},
  };
  Input in;
  for (const Case& c : tilts) {
    SCOPED_TRACE(c.name);
    in.setAcceleration(c.reading);
    EXPECT_EQ(in.acceleration(), c.seen);
  }

  struct Point {
    const char* name;
    Vec2 at;
    Vec2 seen;
  };
  // Unlike the tilt, each coordinate is treated by itself: {nan, 10} becomes {0, 10}. Infinity
  // becomes 0 and not the nearest edge, while a finite value is held to the edge, so 1e29 gives
  // 1080 and -5 gives 0.
  const Point points[] = {
      {"on the screen", {100, 200}, {100, 200}},
      {"far off", {1e29f, -5}, {1080, 0}},
      {"infinite", {-inf, inf}, {0, 0}},
      {"not a number", {nan, 10}, {0, 10}},
  };
  in.setScreenSize({1080, 2340});
  for (const Point& p : points) {
    SCOPED_TRACE(p.name);
    in.mouseDown(p.at);
    in.beginFrame();
    EXPECT_EQ(in.pointerPosition(), p.seen);
    in.mouseUp(p.at);
    in.beginFrame();
    EXPECT_FALSE(in.pointerHeld()) << "the release reached the game";
    in.touchDown(3, p.at);
    in.beginFrame();
    // Stops the test here if the touch is missing, since touch(0) would then be nullptr and the
    // next line reads through it.
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0)->position, p.seen);
    in.touchUp(3, p.at);
    in.beginFrame();
    // Two frames, one to show the touch as ended and one to clear it, so the next point starts
    // with no finger down.
    in.beginFrame();
  }
}

}  // namespace
}  // namespace vx
