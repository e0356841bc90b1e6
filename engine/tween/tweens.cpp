/*
 * Animates transforms, colours and custom values from a store of reusable slots. The factory
 * methods end in Add, which fills a free slot and appends an Entry to order_; Update walks order_
 * and steps each live tween through Begin, Apply and finally Finish. A slot's generation ties
 * handles and entries to one tween, and Free raises it, so whatever still refers to the ended
 * tween is recognised as stale. User callbacks can end the tween they belong to, so the code
 * checks IsLive after them before it uses the slot again.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/renderable.h"
#include "engine/core/time.h"
#include "engine/time/tolerance.h"

namespace eng {

// ---- Handles -----------------------------------------------------------------------------------

TweenHandle::TweenHandle(Tweens* tweens, std::uint32_t index, std::uint32_t generation)
    : tweens_(tweens), index_(index), generation_(generation) {}

template <class Edit>
TweenHandle& TweenHandle::Change(Edit edit) {
  if (Tweens* tweens = tweens_.Get())
    if (auto* slot = tweens->Find({index_, generation_})) edit(*slot);
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  // Step looks at the delay before anything else, so setting one on a tween already under way
  // holds it for that long.
  return Change([&](auto& s) { s.delay = std::max(seconds, 0.0f); });
}
TweenHandle& TweenHandle::SetEase(Ease ease) {
  return Change([&](auto& s) { s.ease = ease; });
}
TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
  return Change([&](auto& s) { s.ignoreTimeScale = ignore; });
}
TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
  return Change([&](auto& s) {
    // Any negative count becomes -1, endless; 0 becomes 1, so a tween plays at least one cycle.
    s.loops = count < 0 ? -1 : std::max(count, 1);
    s.loopType = type;
  });
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  return Change([&](auto& s) { s.onUpdate = std::move(callback); });
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  return Change([&](auto& s) { s.onComplete = std::move(callback); });
}

void TweenHandle::Kill(bool complete) {
  if (Tweens* tweens = tweens_.Get()) tweens->Kill({index_, generation_}, complete);
}

bool TweenHandle::IsActive() const {
  Tweens* tweens = tweens_.Get();
  return tweens && tweens->IsLive({index_, generation_});
}

// ---- Making tweens -----------------------------------------------------------------------------

Tweens::Tweens(Engine& engine) : engine_(engine) {
  slots_.resize(kPreparedCapacity);
  free_.reserve(kPreparedCapacity);
  // Pushed in descending order, so slot 0 is on top and is handed out first.
  for (std::uint32_t i = kPreparedCapacity; i > 0; --i) free_.push_back(i - 1);
  // Room for a full store plus as many stale entries, which leave at the end of each Update.
  order_.reserve(2 * kPreparedCapacity);
}

Tweens::~Tweens() = default;

TweenHandle Tweens::Move(GameObject* object, Vec3 to, float duration) {
  return AddTransform(object, Property::Position, Pack(to), duration);
}
TweenHandle Tweens::LocalMove(GameObject* object, Vec3 to, float duration) {
  return AddTransform(object, Property::LocalPosition, Pack(to), duration);
}
TweenHandle Tweens::Rotate(GameObject* object, float degrees, float duration) {
  return AddTransform(object, Property::Rotation, Pack(degrees), duration);
}
TweenHandle Tweens::LocalRotate(GameObject* object, float degrees, float duration) {
  return AddTransform(object, Property::LocalRotation, Pack(degrees), duration);
}
TweenHandle Tweens::Scale(GameObject* object, Vec3 to, float duration) {
  return AddTransform(object, Property::Scale, Pack(to), duration);
}

TweenHandle Tweens::Tint(Renderable* renderable, Color to, float duration) {
  // The default handle returned for a null target is inert, so callers can chain setters on it
  // without a check.
  if (!renderable) return {};
  return Add(renderable, Property::Tint, nullptr, renderable, {}, Pack(to), duration, nullptr, nullptr);
}
TweenHandle Tweens::Fade(Renderable* renderable, float alpha, float duration) {
  if (!renderable) return {};
  return Add(renderable, Property::Fade, nullptr, renderable, {}, Pack(alpha), duration, nullptr, nullptr);
}

TweenHandle Tweens::AddTransform(GameObject* object, Property property, TweenValue to, float duration) {
  if (!object) return {};
  return Add(object, property, object, nullptr, {}, to, duration, nullptr, nullptr);
}

TweenHandle Tweens::Add(const Tracked* target, Property property, GameObject* object, Renderable* renderable,
                        TweenValue from, TweenValue to, float duration, std::function<void(TweenValue&)> read,
                        std::function<void(const TweenValue&)> write) {
  if (free_.empty()) {
    if (!grewPastCapacity_) {
      grewPastCapacity_ = true;
      log::Info("tweens: more than {} running at once; the tween store grows", kPreparedCapacity);
    }
    slots_.emplace_back();
    // The new slot goes through the free list like any other, so the code below has one path.
    free_.push_back(static_cast<std::uint32_t>(slots_.size() - 1));
  }
  const std::uint32_t index = free_.back();
  free_.pop_back();
  Slot& s = slots_[index];
  // Callbacks, target and pointers were cleared when the slot was freed; the rest starts afresh.
  s.started = false;
  s.property = property;
  s.target = target;
  // Without a target the token stays empty. An empty weak_ptr also reports expired, which is why
  // target is tested before targetLife elsewhere.
  if (target) s.targetLife = target->LifeToken();
  s.object = object;
  s.renderable = renderable;
  s.from = from;
  s.to = to;
  // A zero or negative duration finishes a single-cycle tween in its first step after the delay.
  s.duration = std::max(duration, 0.0f);
  s.delay = 0;
  s.cycleTime = 0;
  s.loops = 1;
  s.cyclesDone = 0;
  s.loopType = LoopType::Restart;
  s.ease = Ease::Linear;
  s.ignoreTimeScale = false;
  s.madeInFrame = engine_.GetTime().frameCount;
  s.read = std::move(read);
  s.write = std::move(write);
  // The slot may still have a stale entry here from an earlier tween; the generation tells the two
  // apart.
  order_.push_back({index, s.generation});
  ++active_;
  return TweenHandle(this, index, s.generation);
}

// ---- Running them ------------------------------------------------------------------------------

bool Tweens::IsLive(Entry e) const { return slots_[e.index].generation == e.generation; }

Tweens::Slot* Tweens::Find(Entry e) { return IsLive(e) ? &slots_[e.index] : nullptr; }

template <class F, class... Args>
void Tweens::CallBack(Entry e, F Slot::*member, Args&&... args) {
  // Leaves the member empty during the call, which is how a callback set meanwhile is recognised
  // below.
  F call = std::exchange(slots_[e.index].*member, nullptr);
  if (!call) return;
  call(std::forward<Args>(args)...);
  // The slot may be free or serve another tween by now, and the old callback must not be put into
  // it.
  if (!IsLive(e)) return;
  F& now = slots_[e.index].*member;
  if (!now) now = std::move(call);
}

void Tweens::Update(const Time& time) {
  // Tweens made during this pass wait for the next frame anyway.
  const size_t count = order_.size();
  // Callbacks may append to order_ and reallocate it, so the loop goes by index and Step takes its
  // entry by value. Stale entries are removed only after the loop.
  for (size_t i = 0; i < count; ++i)
    if (IsLive(order_[i])) Step(order_[i], time);
  std::erase_if(order_, [this](Entry e) { return !IsLive(e); });
}

void Tweens::Step(Entry e, const Time& time) {
  Slot& s = slots_[e.index];  // deque slots keep their address while callbacks add tweens
  if (time.frameCount <= s.madeInFrame) return;
  // The object and renderable pointers are valid only while the target lives, so this comes before
  // any use of them.
  if (s.target && s.targetLife.expired()) {
    Free(e.index);
    return;
  }
  double dt = s.ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
  if (s.delay > 0) {
    s.delay -= dt;
    if (s.delay > 0) return;
    // With a delay of 0.1 left and a step of 0.25, delay falls to -0.15 and the tween advances by
    // 0.15.
    dt = -s.delay;  // the rest of this step goes into the tween
    s.delay = 0;
  }
  if (!s.started) {
    Begin(e);
    // A custom getter runs inside Begin and may have killed the tween.
    if (!IsLive(e)) return;
  }
  s.cycleTime += dt;
  if (s.cycleTime + kTimeTolerance >= s.duration) {
    // One long step can pass several cycles: duration 0.5 and cycleTime 1.2 give 2 cycles, with
    // 0.2 left over. A zero duration counts one cycle per step, which also avoids dividing by
    // zero.
    const int passed = s.duration > 0 ? std::max(1, static_cast<int>((s.cycleTime + kTimeTolerance) / s.duration)) : 1;
    s.cyclesDone += passed;
    // The tolerance can end a cycle slightly early, which would leave a tiny negative time without
    // the clamp.
    s.cycleTime = std::max(0.0, s.cycleTime - passed * static_cast<double>(s.duration));
    // Endless tweens have loops at -1 and never finish here.
    if (s.loops >= 0 && s.cyclesDone >= s.loops) {
      Finish(e);
      return;
    }
  }
  float progress = s.duration > 0 ? math::Clamp01(static_cast<float>(s.cycleTime / s.duration)) : 1.0f;
  // Odd cycles run backwards: a quarter into the second cycle, progress is 0.75. Turning it before
  // easing makes the way back retrace the same curve.
  if (s.loopType == LoopType::Yoyo && s.cyclesDone % 2 == 1) progress = 1 - progress;
  Apply(e, TweenValue::Lerp(s.from, s.to, ApplyEase(s.ease, progress)));
  if (IsLive(e)) CallBack(e, &Slot::onUpdate);
}

void Tweens::Begin(Entry e) {
  Slot& s = slots_[e.index];
  // Set before the getter runs, so a getter that completes its own tween goes straight to Finish
  // and not back through here.
  s.started = true;
  switch (s.property) {
    case Property::Position: s.from = Pack(s.object->GetTransform().Position()); break;
    case Property::LocalPosition: s.from = Pack(s.object->GetTransform().LocalPosition()); break;
    case Property::Rotation: s.from = Pack(s.object->GetTransform().Rotation()); break;
    case Property::LocalRotation: s.from = Pack(s.object->GetTransform().LocalRotation()); break;
    case Property::Scale: s.from = Pack(s.object->GetTransform().LocalScale()); break;
    case Property::Tint: s.from = Pack(s.renderable->color); break;
    case Property::Fade: s.from = Pack(s.renderable->color.a); break;
    case Property::Custom: {
      if (!s.read) break;  // a value tween was given its start
      TweenValue start;
      CallBack(e, &Slot::read, start);
      // Skipped if the getter ended the tween, since the slot may already belong to another.
      if (IsLive(e)) s.from = start;
      break;
    }
  }
}

void Tweens::Apply(Entry e, const TweenValue& value) {
  Slot& s = slots_[e.index];
  switch (s.property) {
    case Property::Position: s.object->GetTransform().SetPosition(Unpack<Vec3>(value)); break;
    case Property::LocalPosition: s.object->GetTransform().SetLocalPosition(Unpack<Vec3>(value)); break;
    case Property::Rotation: s.object->GetTransform().SetRotation(value.v[0]); break;
    case Property::LocalRotation: s.object->GetTransform().SetLocalRotation(value.v[0]); break;
    case Property::Scale: s.object->GetTransform().SetLocalScale(Unpack<Vec3>(value)); break;
    case Property::Tint: s.renderable->color = Unpack<Color>(value); break;
    // Writes alpha alone, so changes made elsewhere to the other channels survive, whereas Tint
    // overwrites all four.
    case Property::Fade: s.renderable->color.a = value.v[0]; break;
    case Property::Custom: CallBack(e, &Slot::write, value); break;
  }
}

TweenValue Tweens::EndValue(const Slot& s) const {
  // Two yoyo cycles end back at the start value, three at the target value. An endless tween that
  // is completed by Kill goes to the target value.
  const bool backAtStart = s.loopType == LoopType::Yoyo && s.loops > 0 && s.loops % 2 == 0;
  return backAtStart ? s.from : s.to;
}

void Tweens::Finish(Entry e) {
  // Uses the exact end value, not an eased one, so no rounding error remains in the final state.
  Apply(e, EndValue(slots_[e.index]));
  if (!IsLive(e)) return;
  CallBack(e, &Slot::onUpdate);
  if (!IsLive(e)) return;
  // Taken out before Free clears it, and called after. The callback therefore sees its tween as
  // inactive and may start a new one, even in the same slot.
  std::function<void()> done = std::exchange(slots_[e.index].onComplete, nullptr);
  Free(e.index);
  if (done) done();
}

void Tweens::Kill(Entry e, bool complete) {
  if (!IsLive(e)) return;
  Slot& s = slots_[e.index];
  // A tween whose target is gone cannot be completed, as there is nothing left to write to; it
  // ends without callbacks.
  if (!complete || (s.target && s.targetLife.expired())) {
    Free(e.index);
    return;
  }
  if (!s.started) {
    // Completing during the delay still needs the start value, because an even number of yoyo
    // cycles ends on it.
    Begin(e);
    if (!IsLive(e)) return;
  }
  Finish(e);
}

void Tweens::KillTweensOf(const Tracked* target, bool complete) {
  if (!target || active_ == 0) return;
  // Tweens that completion callbacks start on the same target are new work: they stay.
  const size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    // Copied, because callbacks run by Kill may add tweens and reallocate order_.
    const Entry e = order_[i];
    if (IsLive(e) && slots_[e.index].target == target) Kill(e, complete);
  }
}

void Tweens::Free(std::uint32_t index) {
  Slot& s = slots_[index];
  // Raised before the callbacks are released, so a captured object's destructor that uses the
  // handle finds it inert.
  ++s.generation;
  s.target = nullptr;
  s.targetLife.reset();
  s.object = nullptr;
  s.renderable = nullptr;
  // Releases what the callbacks captured now instead of when the slot is next used. Add relies on
  // onUpdate and onComplete being empty, as it does not reset them.
  s.read = nullptr;
  s.write = nullptr;
  s.onUpdate = nullptr;
  s.onComplete = nullptr;
  // Comes after the clearing, so a tween started by a captured object's destructor cannot take
  // this slot halfway through.
  free_.push_back(index);
  --active_;
}

}  // namespace eng
