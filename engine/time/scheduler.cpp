/*
 * Drives coroutines and delayed calls for components, with Update resuming the due coroutines
 * first and running the due calls after them. A started coroutine runs at once until it awaits a
 * WaitFor, whose await_suspend hands the wait to Suspend; later passes ask IsDue and continue it
 * through Resume. End only marks a routine whose code is on the stack and leaves its frame to the
 * function that is running it, while records stay in routines_ until the end of ResumeCoroutines.
 * Delayed calls sit in a map sorted by due time, and the one being run is taken out of it and
 * tracked by runningCall_. The Component methods at the end forward to the engine's scheduler.
 */
#include "engine/time/scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/time/tolerance.h"

namespace eng {

namespace detail {

// One started coroutine: its outermost frame (which owns any nested ones), the frame to resume,
// and what that frame waits for.
struct Routine {
  Scheduler* scheduler = nullptr;
  CoroutineId id = 0;
  const Component* owner = nullptr;
  Co::Handle root;
  // The frame that awaited last, which may be a nested one; root stays the outermost and is the
  // only handle destroyed.
  std::coroutine_handle<> resumePoint;
  WaitFor::Clock clock = WaitFor::Clock::NextFrame;
  // Read only for the GameTime and RealTime clocks, and measured on the clock chosen.
  double due = 0;
  std::int64_t suspendedFrame = 0;
  std::function<bool()> condition;
  // True while the routine's own code or its wait condition is on the stack; its frame must not be
  // destroyed then.
  bool running = false;
  bool ended = false;
};

}  // namespace detail

namespace {

std::string ExceptionText(const std::exception_ptr& error) {
  try {
    // Rethrowing is the way to reach the object behind an exception_ptr. The text is copied into
    // the returned string before the exception can go away.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

void WaitFor::await_suspend(Co::Handle h) {
  detail::Routine* routine = h.promise().routine;
  routine->scheduler->Suspend(*routine, h, *this);
}

Scheduler::Scheduler(Engine& engine) : engine_(engine) {}

Scheduler::~Scheduler() {
  // The size is read again on each round, so a routine started by a destructor in a dying frame is
  // ended too. The members still exist while this body runs.
  for (size_t i = 0; i < routines_.size(); ++i) End(*routines_[i]);
}

void Scheduler::Update(const Time& time) {
  ResumeCoroutines(time);
  RunDueCalls(time);
}

void Scheduler::CancelOwner(const Component* owner) {
  StopCoroutinesOf(owner);
  CancelInvoke(*owner);
}

void Scheduler::StopCoroutinesOf(const Component* owner) {
  // Index loop: destroying a frame runs destructors that may start or stop routines.
  for (size_t i = 0; i < routines_.size(); ++i)
    if (routines_[i]->owner == owner) End(*routines_[i]);
}

// ---- Coroutines --------------------------------------------------------------------------------

CoroutineId Scheduler::StartCoroutine(Component& owner, Co routine) {
  // Checked before Release, so a refused routine still belongs to the parameter and goes with it.
  if (!owner.Object().ActiveInHierarchy()) {
    log::Error("StartCoroutine: {} on '{}' is inactive; the coroutine does not run", owner.TypeName(),
               owner.Object().Path());
    return 0;
  }
  Co::Handle root = routine.Release();
  if (!root) return 0;
  auto record = std::make_unique<detail::Routine>();
  record->scheduler = this;
  // Incremented first, so ids begin at 1 and 0 stays free to mean "not started".
  record->id = ++lastCoroutineId_;
  record->owner = &owner;
  record->root = root;
  record->resumePoint = root;
  // Must be set before the first Resume, because await_suspend finds the scheduler through this
  // pointer.
  root.promise().routine = record.get();
  // Refers to the record, not to the vector element: the routine may start others while it runs,
  // and routines_ may then reallocate.
  detail::Routine& started = *record;
  routines_.push_back(std::move(record));
  Resume(started);
  // The record outlives even a routine that finished without suspending, so the id can be read
  // here; IsRunning is already false for it.
  return started.id;
}

void Scheduler::StopCoroutine(const Component& owner, CoroutineId id) {
  for (size_t i = 0; i < routines_.size(); ++i)
    if (routines_[i]->id == id && routines_[i]->owner == &owner) End(*routines_[i]);
}

bool Scheduler::IsRunning(CoroutineId id) const {
  // Ended records linger until the next sweep, so finding the id is not enough.
  return std::any_of(routines_.begin(), routines_.end(),
                     [&](const auto& r) { return r->id == id && !r->ended; });
}

void Scheduler::ResumeCoroutines(const Time& time) {
  // Routines started during this pass have already run up to their first suspension.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    detail::Routine& routine = *routines_[i];
    // A routine earlier in this pass may have stopped this one, so ended is checked just before
    // resuming.
    if (!routine.ended && IsDue(routine, time)) Resume(routine);
  }
  // Records are erased only here, after the loop, which keeps indexes and references valid while
  // routines start and stop one another.
  std::erase_if(routines_, [](const auto& r) { return r->ended; });
}

bool Scheduler::IsDue(detail::Routine& routine, const Time& time) {
  // A routine that suspended in frame 10 is first considered in frame 11, even if its wait is zero
  // seconds long.
  if (time.frameCount <= routine.suspendedFrame) return false;
  switch (routine.clock) {
    case WaitFor::Clock::NextFrame: return true;
    case WaitFor::Clock::GameTime: return time.time + kTimeTolerance >= routine.due;
    case WaitFor::Clock::RealTime: return time.unscaledTime + kTimeTolerance >= routine.due;
    case WaitFor::Clock::Condition: break;
  }
  // The condition runs as part of the routine: it may stop it, and its frame must outlast the call.
  routine.running = true;
  bool met = false;
  try {
    met = routine.condition();
  } catch (...) {
    LogFailure(routine, ExceptionText(std::current_exception()));
    End(routine);
  }
  routine.running = false;
  // If the condition stopped its own routine, End left the frame alone because running was set. It
  // is destroyed here, and false is returned even if the condition was met, so that Resume never
  // touches it.
  if (!routine.ended) return met;
  DestroyFrame(routine);
  return false;
}

void Scheduler::Resume(detail::Routine& routine) {
  routine.running = true;
  // Returns when the routine suspends again or finishes. Suspend has by then stored the new resume
  // point and wait.
  routine.resumePoint.resume();
  routine.running = false;
  if (routine.ended) {
    DestroyFrame(routine);  // stopped while it ran; now that it has suspended, its frame can go
    return;
  }
  if (!routine.root.done()) return;
  // The error lives in the root's promise, so it must be logged before End destroys the frame.
  if (routine.root.promise().error) LogFailure(routine, ExceptionText(routine.root.promise().error));
  End(routine);
}

void Scheduler::Suspend(detail::Routine& routine, std::coroutine_handle<> at, WaitFor& wait) {
  const Time& now = engine_.GetTime();
  routine.resumePoint = at;
  routine.suspendedFrame = now.frameCount;
  routine.clock = wait.clock;
  // Moved into the record, where IsDue can call it on each later frame.
  routine.condition = std::move(wait.condition);
  switch (wait.clock) {
    // The wait counts from the moment of suspension: 2 seconds awaited at game time 5 fall due at
    // 7.
    case WaitFor::Clock::GameTime: routine.due = now.time + wait.seconds; break;
    case WaitFor::Clock::RealTime: routine.due = now.unscaledTime + wait.seconds; break;
    case WaitFor::Clock::NextFrame:
    case WaitFor::Clock::Condition: break;
  }
}

void Scheduler::End(detail::Routine& routine) {
  if (routine.ended) return;
  // Set before the frame is destroyed, so a local's destructor that stops the same routine returns
  // at the check above.
  routine.ended = true;
  // A running frame cannot be destroyed under its own feet; Resume finishes the job.
  if (!routine.running) DestroyFrame(routine);
}

void Scheduler::DestroyFrame(detail::Routine& routine) {
  // The outermost frame owns the nested ones; destroying it runs every local's destructor.
  if (Co::Handle root = std::exchange(routine.root, {})) root.destroy();
}

void Scheduler::LogFailure(const detail::Routine& routine, std::string_view what) const {
  // Reads the owner, so a component must be passed to CancelOwner before it is gone.
  log::Error("coroutine of {} on '{}' ended by an exception: {}", routine.owner->TypeName(),
             routine.owner->Object().Path(), what);
}

// ---- Delayed calls -----------------------------------------------------------------------------

void Scheduler::Invoke(const Component& owner, std::string name, std::function<void()> call, float delay,
                       std::optional<float> interval) {
  const Time& now = engine_.GetTime();
  // A negative delay counts as 0. The running number makes each key unique, so emplace cannot drop
  // a call that is due at the same time as another.
  calls_.emplace(CallKey{now.time + std::max(delay, 0.0f), callsMade_++},
                 DelayedCall{&owner, std::move(name), std::move(call), interval, now.frameCount + 1});
}

void Scheduler::CancelInvoke(const Component& owner) {
  std::erase_if(calls_, [&](const auto& entry) { return entry.second.owner == &owner; });
  // The running call is not in calls_, so the erase above misses it; the flag keeps RunDueCalls
  // from putting it back.
  if (runningCall_ && runningCall_->owner == &owner) runningCallCancelled_ = true;
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view name) {
  auto matches = [&](const DelayedCall& call) { return call.owner == &owner && call.name == name; };
  std::erase_if(calls_, [&](const auto& entry) { return matches(entry.second); });
  if (runningCall_ && matches(*runningCall_)) runningCallCancelled_ = true;
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view name) const {
  auto matches = [&](const DelayedCall& call) { return call.owner == &owner && call.name == name; };
  // A repeating call counts as pending even while it runs, since it will be put back. A one-shot
  // call does not.
  if (runningCall_ && runningCall_->interval && !runningCallCancelled_ && matches(*runningCall_)) return true;
  return std::any_of(calls_.begin(), calls_.end(), [&](const auto& entry) { return matches(entry.second); });
}

void Scheduler::RunDueCalls(const Time& time) {
  const double now = time.time + kTimeTolerance;
  // Walk in key order; calls made or rescheduled meanwhile either come later in the order or are
  // held back to a later frame, so nothing due is skipped.
  std::optional<CallKey> last;
  for (;;) {
    // Searched afresh by key on each round, because the callback may have erased the entry an
    // iterator pointed to.
    auto it = last ? calls_.upper_bound(*last) : calls_.begin();
    while (it != calls_.end() && it->first.due <= now && it->second.earliestFrame > time.frameCount) ++it;
    if (it == calls_.end() || it->first.due > now) break;
    last = it->first;
    // The extracted node owns the call while it runs, so cancelling cannot destroy the function in
    // mid-call. Unless it is inserted again below, it dies at the end of the round.
    auto node = calls_.extract(it);
    DelayedCall& call = node.mapped();
    RunCall(call);
    if (!call.interval || runningCallCancelled_) continue;
    const float interval = *call.interval;
    if (interval > 0) {
      // Added to the old due time, not to the current time, which keeps the rhythm and catches up.
      // With interval 0.5, due 1.0 and time 2.2, it runs for 1.0, 1.5 and 2.0, then waits for 2.5.
      node.key().due += interval;
    } else {
      node.key().due = time.time;
      // Without this the call would be due again at once and the loop would not end.
      call.earliestFrame = time.frameCount + 1;
    }
    calls_.insert(std::move(node));
  }
}

void Scheduler::RunCall(DelayedCall& call) {
  runningCall_ = &call;
  runningCallCancelled_ = false;
  try {
    call.call();
  } catch (...) {
    log::Error("delayed call '{}' of {} on '{}' ended by an exception: {}", call.name, call.owner->TypeName(),
               call.owner->Object().Path(), ExceptionText(std::current_exception()));
    // A call that threw is treated as cancelled, so it does not repeat.
    runningCallCancelled_ = true;
  }
  // The cancelled flag is left as it is, because RunDueCalls reads it after this returns.
  runningCall_ = nullptr;
}

// ---- The component's side ----------------------------------------------------------------------

CoroutineId Component::StartCoroutine(Co routine) {
  return GetEngine().GetScheduler().StartCoroutine(*this, std::move(routine));
}
void Component::StopCoroutine(CoroutineId id) { GetEngine().GetScheduler().StopCoroutine(*this, id); }
void Component::StopAllCoroutines() { GetEngine().GetScheduler().StopCoroutinesOf(this); }

void Component::Invoke(std::string name, std::function<void()> call, float delay) {
  GetEngine().GetScheduler().Invoke(*this, std::move(name), std::move(call), delay);
}
void Component::InvokeRepeating(std::string name, std::function<void()> call, float delay, float interval) {
  // Passing an interval, even 0, is what makes the call repeat.
  GetEngine().GetScheduler().Invoke(*this, std::move(name), std::move(call), delay, interval);
}
void Component::CancelInvoke() { GetEngine().GetScheduler().CancelInvoke(*this); }
void Component::CancelInvoke(std::string_view name) { GetEngine().GetScheduler().CancelInvoke(*this, name); }
bool Component::IsInvoking(std::string_view name) const {
  return GetEngine().GetScheduler().IsInvoking(*this, name);
}

}  // namespace eng
