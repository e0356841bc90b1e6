#pragma once
// Runs the coroutines and delayed calls that components own, once a frame after Update.
//
// Coroutines resume in the order they were started. Whatever suspends during a frame resumes in
// a later frame at the earliest, so a routine waiting for the next frame never runs twice in one.
// Delayed calls then run in the order they fall due (ties: the order they were made), on game
// time; a call made during a frame runs in a later frame at the earliest, and a repeating call
// that fell behind catches up within the frame. Delayed calls keep running while their
// component is disabled or its object inactive: only cancellation or destruction stops them.
//
// Stopping the coroutine that is running right now takes effect at its next suspension.
#include <compare>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/time/coroutine.h"

namespace eng {

class Engine;
struct Time;

class Scheduler {
 public:
  explicit Scheduler(Engine& engine);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Resumes due coroutines, then runs due delayed calls.
  void Update(const Time& time);
  // Ends every coroutine and delayed call of a component (it is being destroyed).
  void CancelOwner(const Component* owner);
  // Ends the coroutines of a component whose object was deactivated; its delayed calls stay.
  void StopCoroutinesOf(const Component* owner);

  // Runs ROUTINE at once up to its first suspension. On an inactive object it logs an error,
  // drops the routine and returns 0.
  CoroutineId StartCoroutine(Component& owner, Co routine);
  // Ends one coroutine of OWNER; ids of other owners and finished ids are ignored.
  void StopCoroutine(const Component& owner, CoroutineId id);
  // True until the coroutine returns or is stopped.
  bool IsRunning(CoroutineId id) const;

  // Calls CALL after DELAY game seconds, then every INTERVAL seconds when one is given (an
  // interval <= 0 repeats once a frame).
  void Invoke(const Component& owner, std::string name, std::function<void()> call, float delay,
              std::optional<float> interval = std::nullopt);
  void CancelInvoke(const Component& owner);
  void CancelInvoke(const Component& owner, std::string_view name);
  bool IsInvoking(const Component& owner, std::string_view name) const;

 private:
  friend struct WaitFor;

  struct CallKey {
    double due;
    std::uint64_t order;
    auto operator<=>(const CallKey&) const = default;
  };
  struct DelayedCall {
    const Component* owner;
    std::string name;
    std::function<void()> call;
    std::optional<float> interval;
    std::int64_t earliestFrame;  // made during a frame: not before the next one
  };

  void ResumeCoroutines(const Time& time);
  bool IsDue(detail::Routine& routine, const Time& time);
  void Resume(detail::Routine& routine);
  void Suspend(detail::Routine& routine, std::coroutine_handle<> at, WaitFor& wait);
  void End(detail::Routine& routine);
  void DestroyFrame(detail::Routine& routine);
  void LogFailure(const detail::Routine& routine, std::string_view what) const;
  void RunDueCalls(const Time& time);
  void RunCall(DelayedCall& call);

  Engine& engine_;
  std::vector<std::unique_ptr<detail::Routine>> routines_;  // in start order
  CoroutineId lastCoroutineId_ = 0;

  std::map<CallKey, DelayedCall> calls_;
  std::uint64_t callsMade_ = 0;
  // The call running right now is out of calls_; cancelling it stops its repeats.
  const DelayedCall* runningCall_ = nullptr;
  bool runningCallCancelled_ = false;
};

}  // namespace eng
