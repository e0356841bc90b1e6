#pragma once
// Timed sequences as C++20 coroutines. A function returning Co may co_await
//   Wait(s)          s seconds of game time (scaled; s <= 0 waits one frame)
//   WaitRealtime(s)  s seconds of real time, unaffected by the time scale
//   NextFrame()      the next frame
//   WaitUntil(p)     until p() is true (checked at once, then once a frame)
//   WaitWhile(p)     while p() is true
//   another Co       runs it nested; the caller resumes when it ends, and its exceptions
//                    reach the caller
// A component starts one with StartCoroutine; the scheduler resumes it during the frame and
// destroys it with its owner. Parameters are kept in the coroutine's frame, so pass them by
// value: a reference parameter may dangle by the time the routine resumes.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

class Scheduler;
namespace detail {
struct Routine;
}

class [[nodiscard]] Co {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    detail::Routine* routine = nullptr;    // the started sequence this frame runs in
    std::coroutine_handle<> continuation;  // the caller of a nested Co
    std::exception_ptr error;

    Co get_return_object() { return Co(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept { return FinalAwaiter{}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  Co(Co&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Co& operator=(Co&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Co(const Co&) = delete;
  Co& operator=(const Co&) = delete;
  ~Co() { Destroy(); }

  auto operator co_await() && noexcept { return NestedAwaiter{handle_}; }

 private:
  friend class Scheduler;

  // A nested Co hands control back to its caller; the outermost one stays suspended so the
  // scheduler sees it done and destroys it.
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept {
      std::coroutine_handle<> caller = h.promise().continuation;
      return caller ? caller : std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };

  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept {
      child.promise().routine = caller.promise().routine;
      child.promise().continuation = caller;
      return child;
    }
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };

  explicit Co(Handle handle) : handle_(handle) {}
  Handle Release() { return std::exchange(handle_, {}); }
  void Destroy() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }

  Handle handle_;
};

// What a suspended coroutine waits for; made by Wait, WaitRealtime, NextFrame, WaitUntil and
// WaitWhile.
struct WaitFor {
  enum class Clock { NextFrame, GameTime, RealTime, Condition };
  Clock clock = Clock::NextFrame;
  float seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return clock == Clock::Condition && condition(); }
  void await_suspend(Co::Handle h);  // registers the wait with the scheduler
  void await_resume() const noexcept {}
};

inline WaitFor Wait(float seconds) { return {WaitFor::Clock::GameTime, seconds, {}}; }
inline WaitFor WaitRealtime(float seconds) { return {WaitFor::Clock::RealTime, seconds, {}}; }
inline WaitFor NextFrame() { return {WaitFor::Clock::NextFrame, 0, {}}; }
inline WaitFor WaitUntil(std::function<bool()> done) {
  return {WaitFor::Clock::Condition, 0, std::move(done)};
}
inline WaitFor WaitWhile(std::function<bool()> busy) {
  return {WaitFor::Clock::Condition, 0, [busy = std::move(busy)] { return !busy(); }};
}

}  // namespace eng
