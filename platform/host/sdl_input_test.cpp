/*
 * Drives the translator in two ways: first through its pointer, wheel, finger and tilt methods,
 * then through SDL events built by hand. Each check advances the input by one frame and compares
 * the touches of that frame by id and phase. Since a touch keeps its place in the list between
 * frames here, the tests can also read positions by index. Time is passed in as plain seconds, so
 * the pinch's rest is tested without waiting.
 */
#include "platform/host/sdl_input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace vx {
namespace {

// The touches of the next frame, as (finger id, phase) pairs.
struct Frame {
  // Must be declared before the translator, which keeps a reference to it and is built second.
  Input input;
  SdlInput desk{input};
  std::vector<std::pair<int, TouchPhase>> next() {
    // What was sent since the last call becomes visible as this frame's touches, so each call
    // consumes one step of a test.
    input.beginFrame();
    std::vector<std::pair<int, TouchPhase>> out;
    for (const Touch& t : input.touches()) out.push_back({t.fingerId, t.phase});
    return out;
  }
};

using P = std::vector<std::pair<int, TouchPhase>>;
constexpr auto kBegan = TouchPhase::Began, kStill = TouchPhase::Stationary,
               kMoved = TouchPhase::Moved, kEnded = TouchPhase::Ended;

TEST(SdlInput, TheLeftButtonIsFingerZeroAndAMovingMouseOnlyPoints) {
  Frame f;
  f.desk.mouseMove({10, 20});
  // Without a button held, motion makes no touch at all; only the pointer position changes.
  EXPECT_EQ(f.next(), P{});
  EXPECT_EQ(f.input.pointerPosition(), (Vec2{10, 20}));
  f.desk.leftButton(true, {10, 20});
  EXPECT_EQ(f.next(), (P{{0, kBegan}}));
  EXPECT_TRUE(f.input.pointerWentDown());
  f.desk.mouseMove({30, 20});
  EXPECT_EQ(f.next(), (P{{0, kMoved}}));
  EXPECT_EQ(f.input.pointerPosition(), (Vec2{30, 20}));
  f.desk.leftButton(false, {30, 20});
  EXPECT_EQ(f.next(), (P{{0, kEnded}}));
  EXPECT_TRUE(f.input.pointerWentUp());
  // An ended touch is reported for one frame and is gone in the next.
  EXPECT_EQ(f.next(), P{});
}

TEST(SdlInput, TheRightButtonPutsDownAndLiftsARestingSecondFinger) {
  Frame f;
  // Held mouse first, then the resting finger: fingers 0 and 1.
  f.desk.leftButton(true, {5, 5});
  f.desk.rightButton(true, {5, 5});
  f.desk.rightButton(false, {5, 5});  // the release alone does nothing
  EXPECT_EQ(f.next(), (P{{0, kBegan}, {1, kBegan}}));
  f.desk.leftButton(false, {5, 5});
  // Finger 1 stays down although the right button was released long before; only another right
  // press lifts it.
  EXPECT_EQ(f.next(), (P{{0, kEnded}, {1, kStill}}));
  // A press with the finger still resting is finger 0 again.
  f.desk.leftButton(true, {50, 50});
  EXPECT_EQ(f.next(), (P{{0, kBegan}, {1, kStill}}));
  f.desk.rightButton(true, {50, 50});
  EXPECT_EQ(f.next(), (P{{0, kStill}, {1, kEnded}}));
  EXPECT_FALSE(f.desk.restingFingerDown());
  // Resting finger alone: it is finger 1, leaving 0 to the mouse.
  Frame g;
  // A fresh input and translator, so that no finger is down when the resting one arrives.
  g.desk.rightButton(true, {7, 7});
  EXPECT_EQ(g.next(), (P{{1, kBegan}}));
}

TEST(SdlInput, CtrlAndTheWheelPinchAboutThePointerAndTheFingersLiftAtRest) {
  Frame f;
  f.desk.wheel(1, false, {100, 100}, 0.0);
  EXPECT_EQ(f.next(), P{});  // a plain wheel is no gesture
  f.desk.wheel(1, true, {100, 100}, 1.0);
  EXPECT_EQ(f.next(), (P{{0, kBegan}, {1, kBegan}}));
  auto spread = [&] { return f.input.touches()[1].position.x - f.input.touches()[0].position.x; };
  // The first wheel step sets the starting spread and does not multiply it.
  EXPECT_FLOAT_EQ(spread(), SdlInput::kPinchStart);
  EXPECT_FLOAT_EQ((f.input.touches()[0].position.x + f.input.touches()[1].position.x) / 2, 100);
  f.desk.wheel(2, true, {300, 300}, 1.1);  // the centre stays where the pinch began
  f.next();
  // Two steps at once give 240 * 1.12 * 1.12, about 301.06.
  EXPECT_NEAR(spread(), SdlInput::kPinchStart * 1.12f * 1.12f, 0.01f);
  EXPECT_FLOAT_EQ(f.input.touches()[0].position.y, 100);
  f.desk.wheel(-3, true, {100, 100}, 1.2);
  f.next();
  // Three steps back from two steps up leave one below the start: 240 / 1.12, about 214.3.
  EXPECT_LT(spread(), SdlInput::kPinchStart);
  // Half the rest time, 0.175 seconds after the last step, must not lift the fingers; twice the
  // rest time, 0.7 seconds, must.
  f.desk.update(1.2 + SdlInput::kPinchRest / 2);
  EXPECT_EQ(f.next(), (P{{0, kStill}, {1, kStill}}));
  f.desk.update(1.2 + SdlInput::kPinchRest * 2);
  EXPECT_EQ(f.next(), (P{{0, kEnded}, {1, kEnded}}));
  // Letting go of Ctrl ends a pinch at once.
  f.desk.wheel(1, true, {100, 100}, 5.0);
  // Lets the new pinch begin in a frame of its own, so the next frame shows only its end.
  f.next();
  f.desk.ctrlReleased();
  EXPECT_EQ(f.next(), (P{{0, kEnded}, {1, kEnded}}));
}

TEST(SdlInput, TouchScreenFingersGetSmallStableIds) {
  Frame f;
  // One large and one negative id show that SDL's numbers do not reach the game; ids follow the
  // order of the presses.
  f.desk.fingerDown(987654321, {1, 1});
  f.desk.fingerDown(-42, {2, 2});
  EXPECT_EQ(f.next(), (P{{0, kBegan}, {1, kBegan}}));
  f.desk.fingerMove(-42, {3, 3});
  f.desk.fingerUp(987654321, {1, 1});
  // The finger left on the screen keeps id 1 even though id 0 has become free.
  EXPECT_EQ(f.next(), (P{{0, kEnded}, {1, kMoved}}));
  f.desk.fingerDown(5, {4, 4});  // the freed id is taken again
  EXPECT_EQ(f.next(), (P{{0, kBegan}, {1, kStill}}));
  f.desk.fingerUp(777, {0, 0});  // a finger never seen goes nowhere
  EXPECT_EQ(f.next(), (P{{0, kStill}, {1, kStill}}));
}

TEST(SdlInput, ArrowKeysLeanThePhoneUntilARealSensorSpeaks) {
  Frame f;
  f.desk.tiltKeys(1, 0, 0.1f);
  // One 0.1 second step at 3 units per second, half of the full lean.
  EXPECT_NEAR(f.desk.tilt().x, 0.3f, 1e-4f);  // easing in
  // The second step in total reaches 0.6 and the others must hold it there without overshooting.
  for (int i = 0; i < 10; ++i) f.desk.tiltKeys(1, 0, 0.1f);
  EXPECT_NEAR(f.input.acceleration().x, SdlInput::kKeyTilt, 1e-4f);
  EXPECT_NEAR(f.input.acceleration().y, 0, 1e-4f);
  EXPECT_NEAR(f.input.acceleration().z, -0.8f, 1e-3f);  // still one gravity long
  for (int i = 0; i < 10; ++i) f.desk.tiltKeys(0, -1, 0.1f);
  // Letting go of one axis brings it back to zero while the other leans, as each eases on its own.
  EXPECT_NEAR(f.input.acceleration().x, 0, 1e-4f);
  EXPECT_NEAR(f.input.acceleration().y, -SdlInput::kKeyTilt, 1e-4f);
  f.desk.accelerometer({0.1f, 0.2f, -0.97f});
  // A whole second would be ample for the keys to reach full lean, so an unchanged reading proves
  // that they are ignored.
  f.desk.tiltKeys(1, 1, 1);
  EXPECT_EQ(f.input.acceleration(), (Vec3{0.1f, 0.2f, -0.97f}));
}

// ---- SDL's events, as both the window and the page hand them over ----

SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
  // Zeroed first, so the fields a test does not set have a known value.
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event mouseEvent(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  // SDL_Event is a union, and motion and button events lay out their fields differently, so the
  // type decides which member is filled.
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x, e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = button;
    e.button.x = x, e.button.y = y;
  }
  return e;
}

SDL_Event wheelEvent(float steps, int x, int y, bool flipped = false) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = static_cast<Sint32>(steps);
  // The precise field carries the step with its fraction, which the whole-number field above
  // loses: 0.5 becomes 0 there.
  e.wheel.preciseY = steps;
  e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
#if SDL_VERSION_ATLEAST(2, 26, 0)
  e.wheel.mouseX = x, e.wheel.mouseY = y;
#else
  (void)x, (void)y;
#endif
  return e;
}

TEST(SdlInput, FingerIdsKeepAllSixtyFourBitsAndLandInScreenPixels) {
  Frame f;
  f.desk.setScreen({1000, 2000}, {2, 2});
  // Ids equal in their low 32 bits are still two fingers.
  const SDL_FingerID a = 1, b = (SDL_FingerID{1} << 32) | 1, c = -(SDL_FingerID{1} << 40);
  EXPECT_TRUE(f.desk.handle(fingerEvent(SDL_FINGERDOWN, a, 0.1f, 0.5f), 0));
  f.desk.handle(fingerEvent(SDL_FINGERDOWN, b, 0.9f, 0.25f), 0);
  f.desk.handle(fingerEvent(SDL_FINGERDOWN, c, 0.5f, 0.5f), 0);
  EXPECT_EQ(f.next(), (P{{0, kBegan}, {1, kBegan}, {2, kBegan}}));
  // Finger positions are fractions of the screen: 0.1 of 1000 and 0.5 of 2000. The pixels per
  // point play no part.
  EXPECT_EQ(f.input.touches()[0].position, (Vec2{100, 1000}));
  EXPECT_EQ(f.input.touches()[1].position, (Vec2{900, 500}));
  f.desk.handle(fingerEvent(SDL_FINGERMOTION, b, 0.8f, 0.25f), 0);
  f.desk.handle(fingerEvent(SDL_FINGERUP, a, 0.1f, 0.5f), 0);
  EXPECT_EQ(f.next(), (P{{0, kEnded}, {1, kMoved}, {2, kStill}}));
  EXPECT_FLOAT_EQ(f.input.touches()[1].position.x, 800);
}

TEST(SdlInput, MouseEventsComeInWindowPointsAndMouseCopiesOfTouchesAreDropped) {
  Frame f;
  // Different scales for x and y reveal a swapped or shared factor.
  f.desk.setScreen({1000, 2000}, {2, 3});
  struct Case {
    SDL_Event event;
    bool taken;
  } cases[] = {
      {mouseEvent(SDL_MOUSEMOTION, 5, 5, 0, SDL_TOUCH_MOUSEID), false},
      {mouseEvent(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), false},
      {mouseEvent(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_MIDDLE), false},
      {mouseEvent(SDL_MOUSEMOTION, 10, 10), true},
  };
  // Three events must be refused and only the last accepted, so the pointer position checked below
  // can come from that one alone.
  for (const Case& c : cases) EXPECT_EQ(f.desk.handle(c.event, 0), c.taken);
  EXPECT_EQ(f.next(), P{});
  // Ten points become 10 * 2 and 10 * 3 pixels.
  EXPECT_EQ(f.input.pointerPosition(), (Vec2{20, 30}));
  f.desk.handle(mouseEvent(SDL_MOUSEBUTTONDOWN, 10, 10), 0);
  f.desk.handle(mouseEvent(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), 0);
  EXPECT_EQ(f.next(), (P{{0, kBegan}, {1, kBegan}}));
  EXPECT_EQ(f.input.touches()[1].position, (Vec2{20, 30}));
  f.desk.handle(mouseEvent(SDL_MOUSEMOTION, 20, 10), 0);
  // The drag moves finger 0 only; the resting finger stays where the right button put it.
  EXPECT_EQ(f.next(), (P{{0, kMoved}, {1, kStill}}));
  EXPECT_EQ(f.input.touches()[0].position, (Vec2{40, 30}));
  f.desk.handle(mouseEvent(SDL_MOUSEBUTTONUP, 20, 10), 0);
  EXPECT_EQ(f.next(), (P{{0, kEnded}, {1, kStill}}));
}

TEST(SdlInput, TheWheelPinchesOnlyWithCtrlAndLettingGoOfCtrlLifts) {
  Frame f;
  f.desk.setScreen({1000, 2000}, {2, 2});
  // The handler asks SDL for the state of Ctrl when a wheel event arrives, so the test sets that
  // state instead of sending a key press.
  SDL_SetModState(KMOD_NONE);
  f.desk.handle(wheelEvent(1, 50, 50), 0);
  EXPECT_FALSE(f.desk.pinching());
  SDL_SetModState(KMOD_LCTRL);
  // Before SDL 2.26 a wheel event has no position of its own, and the pinch is centred on the
  // latest mouse position.
  f.desk.handle(mouseEvent(SDL_MOUSEMOTION, 50, 50), 0);
  f.desk.handle(wheelEvent(1, 50, 50), 0);
  EXPECT_EQ(f.next(), (P{{0, kBegan}, {1, kBegan}}));
  EXPECT_FLOAT_EQ((f.input.touches()[0].position.x + f.input.touches()[1].position.x) / 2, 100);
  // A flipped wheel (natural scrolling) turns the step round: this one closes the fingers.
  f.desk.handle(wheelEvent(1, 50, 50, true), 0.1);
  // The flipped step counts as -1, giving 240 / 1.12, about 214.3.
  EXPECT_LT(f.desk.pinchSpread(), SdlInput::kPinchStart);
  SDL_Event up{};
  up.type = SDL_KEYUP;
  // Either Ctrl key ends the pinch, even though the state set above was the left one.
  up.key.keysym.sym = SDLK_RCTRL;
  EXPECT_FALSE(f.desk.handle(up, 0.2));  // the key stays the window's too
  EXPECT_EQ(f.next(), (P{{0, kEnded}, {1, kEnded}}));
  // The modifier state is global to SDL and would carry over into later tests.
  SDL_SetModState(KMOD_NONE);
}

TEST(SdlInput, ASensorReadingInMetresPerSecondSquaredIsTheEnginesGravityUnits) {
  Frame f;
  SDL_Event e{};
  e.type = SDL_SENSORUPDATE;
  e.sensor.data[0] = 0, e.sensor.data[1] = SDL_STANDARD_GRAVITY / 2,
  e.sensor.data[2] = SDL_STANDARD_GRAVITY;
  EXPECT_TRUE(f.desk.handle(e, 0));
  // Half of gravity on SDL's y axis arrives as -0.5: the value is divided by standard gravity and
  // its sign is turned.
  EXPECT_NEAR(f.input.acceleration().y, -0.5f, 1e-5f);
  EXPECT_NEAR(f.input.acceleration().z, -1, 1e-5f);
}

}  // namespace
}  // namespace vx
