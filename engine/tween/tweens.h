#pragma once
// The tween facility: moves, rotations, scales, tints, fades and plain value tweens.
//
//   Tweens& tw = GetEngine().GetTweens();
//   tw.Move(obj, {1, 2, 0}, 0.3f).SetDelay(0.1f).SetEase(Ease::OutQuad).OnComplete([] { ... });
//   tw.Value(0.f, 1.f, 2.f, [this](float v) { fill = v; }, this);
//   tw.KillTweensOf(obj);
//
// Every tween has a target, a GameObject or Component (any Tracked). A tween whose target is
// destroyed ends silently, without callbacks, so a tween never outlives what it animates. The
// start value is read when the tween starts, after its delay; a tween made during a frame takes
// its first step in the next frame. Tweens of one target on one property run side by side until
// a caller kills one. Callbacks may start or kill tweens, the running one included; tweens that
// complete in the same frame call back in the order they were made.
//
// Storage for kPreparedCapacity tweens at once is made up front; beyond that the store grows
// (and says so once in the log).
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_value.h"

namespace eng {

class Engine;
class GameObject;
class Renderable;
class Tweens;
struct Time;

enum class LoopType {
  Restart,  // each cycle starts again from the start value
  Yoyo,     // every other cycle plays backwards
};

// A weak handle to one tween. Once the tween has ended (or its slot serves another tween) the
// handle is inert: setters do nothing and IsActive() is false.
class TweenHandle {
 public:
  TweenHandle() = default;

  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetEase(Ease ease);
  // Runs on real time, so it keeps its pace under any time scale (including 0).
  TweenHandle& SetIgnoreTimeScale(bool ignore = true);
  // COUNT cycles in all, or -1 for endless.
  TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
  // Called after every step, once the value is applied.
  TweenHandle& OnUpdate(std::function<void()> callback);
  TweenHandle& OnComplete(std::function<void()> callback);

  // Ends the tween. COMPLETE first jumps to the end value (the start value after an even number
  // of yoyo cycles) and calls OnComplete.
  void Kill(bool complete = false);
  bool IsActive() const;

 private:
  friend class Tweens;
  TweenHandle(Tweens* tweens, std::uint32_t index, std::uint32_t generation);
  // Applies EDIT to the tween's record while the tween runs.
  template <class Edit>
  TweenHandle& Change(Edit edit);

  Ref<Tweens> tweens_;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

class Tweens : public Tracked {
 public:
  static constexpr int kPreparedCapacity = 2000;

  explicit Tweens(Engine& engine);
  ~Tweens() override;

  // Transform tweens, to absolute values. Rotations are z degrees, interpolated as plain numbers
  // (0 to 360 is a full turn).
  TweenHandle Move(GameObject* object, Vec3 to, float duration);
  TweenHandle LocalMove(GameObject* object, Vec3 to, float duration);
  TweenHandle Rotate(GameObject* object, float degrees, float duration);
  TweenHandle LocalRotate(GameObject* object, float degrees, float duration);
  TweenHandle Scale(GameObject* object, Vec3 to, float duration);

  // The colour, or only the alpha, of anything drawn.
  TweenHandle Tint(Renderable* renderable, Color to, float duration);
  TweenHandle Fade(Renderable* renderable, float alpha, float duration);

  // A property that another layer defines: GET reads the start value, SET receives every step.
  template <Tweenable T, class Get, class Set>
  TweenHandle To(const Tracked* target, Get get, Set set, T to, float duration) {
    return Add(target, Property::Custom, nullptr, nullptr, {}, Pack(to), duration,
               [get](TweenValue& out) { out = Pack(T(get())); },
               [set](const TweenValue& v) { set(Unpack<T>(v)); });
  }
  // Only the alpha of a colour property; the other channels are read afresh at each step.
  template <class GetColor, class SetColor>
  TweenHandle Fade(const Tracked* target, GetColor get, SetColor set, float alpha, float duration) {
    return Add(target, Property::Custom, nullptr, nullptr, {}, Pack(alpha), duration,
               [get](TweenValue& out) { out = Pack(Color(get()).a); },
               [get, set](const TweenValue& v) { set(Color(get()).WithAlpha(v.v[0])); });
  }
  // From FROM to TO, handing every step to ON_STEP. TARGET (may be null: no target) ends the
  // tween when it is destroyed and is what KillTweensOf matches.
  template <Tweenable T, class Step>
  TweenHandle Value(T from, T to, float duration, Step onStep, const Tracked* target) {
    return Add(target, Property::Custom, nullptr, nullptr, Pack(from), Pack(to), duration, nullptr,
               [onStep](const TweenValue& v) { onStep(Unpack<T>(v)); });
  }

  // Advances every running tween by one frame.
  void Update(const Time& time);
  // Ends every tween of TARGET, optionally jumping to their end values and completing them.
  void KillTweensOf(const Tracked* target, bool complete = false);
  // Tweens started and not yet ended, delayed ones included.
  int ActiveCount() const { return active_; }

 private:
  friend class TweenHandle;

  enum class Property : std::uint8_t { Position, LocalPosition, Rotation, LocalRotation, Scale, Tint, Fade, Custom };

  struct Slot {
    std::uint32_t generation = 0;  // bumped when the tween ends, which makes its handles inert
    bool started = false;  // start value read
    Property property = Property::Custom;
    const Tracked* target = nullptr;
    std::weak_ptr<const void> targetLife;
    GameObject* object = nullptr;          // transform properties
    Renderable* renderable = nullptr;      // tint and fade
    TweenValue from, to;
    float duration = 0;
    // Seconds, summed in double so long tweens still end on the frame they are due.
    double delay = 0;
    double cycleTime = 0;
    int loops = 1;
    int cyclesDone = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;
    std::int64_t madeInFrame = 0;
    std::function<void(TweenValue&)> read;
    std::function<void(const TweenValue&)> write;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
  };
  // A slot as one particular tween: stale once the slot is freed or reused.
  struct Entry {
    std::uint32_t index;
    std::uint32_t generation;
  };

  TweenHandle Add(const Tracked* target, Property property, GameObject* object, Renderable* renderable,
                  TweenValue from, TweenValue to, float duration, std::function<void(TweenValue&)> read,
                  std::function<void(const TweenValue&)> write);
  TweenHandle AddTransform(GameObject* object, Property property, TweenValue to, float duration);
  Slot* Find(Entry e);
  bool IsLive(Entry e) const;
  void Step(Entry e, const Time& time);
  void Begin(Entry e);
  void Apply(Entry e, const TweenValue& value);
  TweenValue EndValue(const Slot& s) const;
  void Finish(Entry e);
  void Kill(Entry e, bool complete);
  void Free(std::uint32_t index);
  // Calls a callback of the slot moved out first, so the callback may kill or replace its own
  // tween; it goes back only if the tween is still the same and got no new callback meanwhile.
  template <class F, class... Args>
  void CallBack(Entry e, F Slot::*member, Args&&... args);

  Engine& engine_;
  std::deque<Slot> slots_;             // stable addresses while it grows
  std::vector<std::uint32_t> free_;
  std::vector<Entry> order_;           // tweens in the order they were made; stale ones skipped
  int active_ = 0;
  bool grewPastCapacity_ = false;
};

}  // namespace eng
