/*
 * Steps a state machine over keyframed clips and writes the sampled values to objects. Ready comes
 * before any stepping or jumping: when it sees a different controller it binds the clip tracks to
 * objects, enters the entry state and poses. UpdateWith then moves time_, tries transitions and
 * samples, in that order, so a state entered in a step is also the one shown in it. state_ and the
 * clip numbers are indexes into the controller in built_, and targets_ runs parallel to its clips
 * and their tracks.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/renderable.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace eng {

ENG_REGISTER_COMPONENT(Animator);

namespace {

using Property = ClipTrack::Property;

// The key in force at TIME for values that do not interpolate (before the first key, the first).
template <class T>
const T& Held(const Keyframes<T>& keys, float time) {
  // Needs at least one key. IndexAt can be negative before the first key, hence the clamp to 0.
  return keys.keys[std::max(0, keys.IndexAt(time))].value;
}

// Tracks write straight to the object, so on one object the later track wins: a color track also
// sets alpha, and an alpha track after it replaces just that part. A missing component is skipped
// here without a message, since BindTargets has logged it.
void ApplyTrack(const ClipTrack& track, GameObject& target, float time) {
  Transform& tf = target.GetTransform();
  switch (track.property) {
    case Property::Position: {
      Vec3 v = track.vectors.Sample(time);
      if (!track.setsZ) v.z = tf.Position().z;
      tf.SetPosition(v);
      break;
    }
    case Property::LocalPosition: {
      Vec3 v = track.vectors.Sample(time);
      if (!track.setsZ) v.z = tf.LocalPosition().z;
      tf.SetLocalPosition(v);
      break;
    }
    case Property::Rotation: tf.SetLocalRotation(track.vectors.Sample(time).x); break;
    case Property::Scale: {
      Vec3 v = track.vectors.Sample(time);
      if (!track.setsZ) v.z = tf.LocalScale().z;
      tf.SetLocalScale(v);
      break;
    }
    case Property::Color:
      if (auto* r = target.GetComponent<Renderable>()) r->color = track.colors.Sample(time);
      break;
    case Property::Alpha:
      if (auto* r = target.GetComponent<Renderable>()) r->color.a = track.colors.Sample(time).a;
      break;
    case Property::Sprite:
      if (auto* r = target.GetComponent<SpriteRenderer>()) {
        const SpriteKey& key = Held(track.sprites, time);
        r->sprite.name = key.name;
        r->sprite.asset = key.sprite;
      }
      break;
    case Property::Active: {
      bool active = Held(track.flags, time);
      if (target.ActiveSelf() != active) target.SetActive(active);
      break;
    }
  }
}

// What a track needs on its object besides the transform, for the load-time message.
const char* MissingComponent(const ClipTrack& track, const GameObject& target) {
  switch (track.property) {
    case Property::Color:
    case Property::Alpha: return target.GetComponent<Renderable>() ? nullptr : "Renderable";
    case Property::Sprite: return target.GetComponent<SpriteRenderer>() ? nullptr : "SpriteRenderer";
    default: return nullptr;
  }
}

}  // namespace

void Animator::Reflect(Fields& f) { f("controller", controller)("speed", speed); }

bool Animator::Ready() {
  const AnimatorController* c = controller.asset.get();
  if (!c) return false;
  if (c != built_) {
    // Set before the calls below, which all read built_. Triggers set for the previous controller
    // are dropped.
    built_ = c;
    triggers_.clear();
    BindTargets();
    Enter(c->entry, 0);
    Sample();
  }
  return true;
}

void Animator::BindTargets() {
  targets_.assign(built_->clips.size(), {});
  for (size_t i = 0; i < built_->clips.size(); ++i) {
    const AnimationClip& clip = built_->clips[i];
    for (const ClipTrack& track : clip.tracks) {
      GameObject* target = track.path.empty() ? &Object() : Object().Find(track.path);
      if (!target)
        log::Error("{}: Animator clip \"{}\" animates \"{}\", which is not there", Object().Path(), clip.name, track.path);
      else if (const char* missing = MissingComponent(track, *target))
        log::Error("{}: Animator clip \"{}\" animates \"{}\", which has no {}", Object().Path(), clip.name, track.path, missing);
      // Added even when null, so that the index still matches the clip's track; Sample skips the
      // empty ones.
      targets_[i].emplace_back(target);
    }
  }
}

void Animator::Start() {
  if (!Ready()) log::Error("{}: Animator has no controller", Object().Path());
}

void Animator::Update() { UpdateWith(GetEngine().GetTime().deltaTime); }

void Animator::UpdateWith(float delta) {
  if (!Ready()) return;
  time_ += delta * speed * built_->states[state_].speed;
  // anyState goes first and wins over the state's own list. At most one transition is taken per
  // update, however long the step.
  if (!TryTransitions(built_->anyState)) TryTransitions(built_->states[state_].transitions);
  Sample();
}

bool Animator::Allows(const AnimatorTransition& t) const {
  if (!t.trigger.empty() && !IsTriggerSet(t.trigger)) return false;
  // With both conditions, a trigger set early stays set until the exit time is reached. An exit
  // time of 2.5 waits for two and a half loops. A state without a clip reads 1, so there an exit
  // time up to 1 passes at once and a larger one does not.
  return !t.hasExitTime || NormalizedTime() >= t.exitTime;
}

bool Animator::TryTransitions(const std::vector<AnimatorTransition>& transitions) {
  // List order is priority: the first allowed transition is taken and uses up its own trigger,
  // leaving others set.
  for (const AnimatorTransition& t : transitions) {
    if (!Allows(t)) continue;
    if (!t.trigger.empty()) ResetTrigger(t.trigger);
    // Time past the exit point carries into the next state, so chained clips keep their pace.
    const float past = t.hasExitTime ? std::max(0.0f, time_ - t.exitTime * built_->Length(built_->states[state_])) : 0;
    // Leaving a 2 second clip at exitTime 0.9 with time_ at 2.0 carries over 2.0 - 1.8 = 0.2
    // seconds. past has to be worked out before Enter replaces state_ and time_.
    Enter(t.to, past);
    return true;
  }
  return false;
}

void Animator::Enter(int state, float seconds) {
  state_ = state;
  time_ = seconds;
}

void Animator::Sample() {
  const AnimatorState& state = built_->states[state_];
  // A state without a clip leaves the objects as the previous state posed them.
  if (state.clip < 0) return;
  const AnimationClip& clip = built_->clips[state.clip];
  const float t = PlayheadTime(time_, clip.length, state.loop);
  for (size_t i = 0; i < clip.tracks.size(); ++i)
    if (GameObject* target = targets_[state.clip][i].Get()) ApplyTrack(clip.tracks[i], *target, t);
}

void Animator::SetTrigger(std::string_view trigger) { triggers_.emplace(trigger); }

void Animator::ResetTrigger(std::string_view trigger) {
  // The set's transparent comparison finds the string_view directly; resetting a trigger that is
  // not set does nothing.
  if (auto it = triggers_.find(trigger); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::IsTriggerSet(std::string_view trigger) const { return triggers_.find(trigger) != triggers_.end(); }

void Animator::Play(std::string_view state, float normalizedTime) {
  if (!Ready()) {
    log::Error("{}: Animator has no controller to play \"{}\"", Object().Path(), state);
    return;
  }
  const int index = built_->FindState(state);
  if (index < 0) {
    log::Error("{}: Animator controller \"{}\" has no state \"{}\"", Object().Path(), built_->name, state);
    return;
  }
  // A normalizedTime of 1.25 on a 2 second clip starts at 2.5 seconds, which for a looping state
  // is a quarter into its second loop. Without a clip the length is 0, and so is the time.
  Enter(index, normalizedTime * built_->Length(built_->states[index]));
  Sample();
}

// Without the built_ test an empty name would match while there is no controller.
bool Animator::IsInState(std::string_view state) const { return built_ && CurrentState() == state; }

std::string_view Animator::CurrentState() const {
  return built_ ? std::string_view(built_->states[state_].name) : std::string_view();
}

float Animator::NormalizedTime() const {
  if (!built_) return 0;
  const float length = built_->Length(built_->states[state_]);
  // Reading 1 for a zero length avoids the division and lets exit times up to 1 fire.
  return length > 0 ? time_ / length : 1.0f;
}

}  // namespace eng
