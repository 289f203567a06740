// Routines: C++20 coroutines that wait across frames.
//
//   vx::Routine Blink() {
//     co_await vx::WaitSeconds{0.5f};   // scaled time: stands still at time scale 0
//     co_await vx::WaitEndOfFrame{};    // after the frame is drawn (screen capture)
//   }
//   startRoutine(Blink());
//
// A routine runs at once up to its first wait. All of a component's routines stop together
// (stopAllRoutines), and when its object stops being live or the component is removed.
#pragma once

#include <utility>

#include "engine/core/coro.h"

namespace vx {

struct WaitSeconds {
  float seconds;
};
struct WaitEndOfFrame {};
// Waits for the next frame (after the every-frame hooks).
struct WaitNextFrame {};

class Routine {
 public:
  struct promise_type {
    enum class Wait { None, Seconds, EndOfFrame, NextFrame } wait = Wait::None;
    float seconds = 0;

    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    coro::suspend_always await_transform(WaitSeconds w) {
      wait = Wait::Seconds;
      seconds = w.seconds;
      return {};
    }
    coro::suspend_always await_transform(WaitEndOfFrame) {
      wait = Wait::EndOfFrame;
      return {};
    }
    coro::suspend_always await_transform(WaitNextFrame) {
      wait = Wait::NextFrame;
      return {};
    }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { destroy(); }

  Handle release() { return std::exchange(h_, {}); }

 private:
  void destroy() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_{};
};

}  // namespace vx
