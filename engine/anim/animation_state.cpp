/*
 * Moves the clocks, fades and queues of the tracks and turns them into a skeleton pose. Update
 * advances the tracks while Notify collects notices in pending_, and Deliver runs the callbacks
 * afterwards, so a callback that sets an animation cannot disturb the loop over tracks_. Apply
 * moves no clock: it layers the current entries in track order, so it shows the times left by the
 * last Update. A replaced entry hangs on its successor's mixingFrom_, and overlapping fades form a
 * chain of these links.
 */
#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/log.h"

namespace eng {

namespace {

// Where the loop ENTRY is in ends, on its own clock.
float LoopEnd(const TrackEntry& entry) {
  // A looping entry at 5 seconds of a 2 second animation gives 2 * (floor(2.5) + 1) = 6. Exactly
  // on a boundary, at 4, the answer is also 6, the end of the loop just begun.
  const float d = entry.Duration();
  if (!entry.loop || d <= 0) return d;
  return d * (std::floor(entry.trackTime / d) + 1);
}

// Clears a flag when a scope ends, even by an exception from a callback.
struct FlagScope {
  bool& flag;
  explicit FlagScope(bool& f) : flag(f) { flag = true; }
  ~FlagScope() { flag = false; }
};

}  // namespace

float TrackEntry::AnimationTime() const { return PlayheadTime(trackTime, Duration(), loop); }

// defaultMix is declared before data_, so it is initialized while data still holds the pointer;
// swapping the two members would break this.
AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : defaultMix(data->defaultMix), data_(std::move(data)) {}

TrackEntryPtr AnimationState::NewEntry(int track, std::string_view name, bool loop) {
  if (track < 0) {
    log::Error("skeleton \"{}\": track {} does not exist", data_->name, track);
    return nullptr;
  }
  const Animation* animation = data_->FindAnimation(name);
  if (!animation) {
    log::Error("skeleton \"{}\" has no animation \"{}\"", data_->name, name);
    return nullptr;
  }
  return std::make_shared<TrackEntry>(*animation, track, loop);
}

AnimationState::Track& AnimationState::TrackAt(int track) {
  if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
  return tracks_[track];
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  // Looked up before the track is touched, so an unknown name leaves the current entry and the
  // queue as they were.
  TrackEntryPtr entry = NewEntry(track, name, loop);
  if (!entry) return nullptr;
  Track& t = TrackAt(track);
  t.queue.clear();
  entry->mixDuration = t.current ? defaultMix : 0;
  MakeCurrent(t, entry);
  return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  TrackEntryPtr entry = NewEntry(track, name, loop);
  if (!entry) return nullptr;
  Track& t = TrackAt(track);
  const TrackEntry* last = t.queue.empty() ? t.current.get() : t.queue.back().get();
  if (!last) {
    if (delay <= 0) {
      MakeCurrent(t, entry);
    } else {
      entry->delay = delay;  // counted down while the track stays empty
      t.queue.push_back(entry);
    }
    return entry;
  }
  entry->mixDuration = defaultMix;
  entry->delay = delay;
  // Noted now because the previous entry may loop on before it is checked. Queued at 5 seconds of
  // a 2 second loop, a delay of -0.5 gives a start at 6 - 0.5 = 5.5.
  entry->queuedLoopEnd_ = LoopEnd(*last);
  t.queue.push_back(entry);
  return entry;
}

TrackEntryPtr AnimationState::GoToAndStop(int track, std::string_view name, float fraction) {
  TrackEntryPtr entry = SetAnimation(track, name, true);
  if (!entry) return nullptr;
  // Overrides the default mix, so the frozen pose shows at full weight at once.
  entry->mixDuration = 0;
  entry->timeScale = 0;
  entry->trackTime = math::Clamp01(fraction) * entry->Duration();
  return entry;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  Track& t = tracks_[track];
  t.queue.clear();
  if (!t.current) return;
  TrackEntryPtr old = std::move(t.current);
  Retire(old);
  EndChain(old);
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

TrackEntry* AnimationState::Current(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[track].current.get();
}

std::vector<TrackEntry*> AnimationState::Queued(int track) const {
  std::vector<TrackEntry*> out;
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return out;
  for (const TrackEntryPtr& e : tracks_[track].queue) out.push_back(e.get());
  return out;
}

bool AnimationState::HasEntries() const {
  return std::any_of(tracks_.begin(), tracks_.end(), [](const Track& t) { return t.current || !t.queue.empty(); });
}

// The old entry keeps its own mixingFrom_, so interrupting a fade starts the new one from the
// blended pose instead of jumping.
void AnimationState::MakeCurrent(Track& track, const TrackEntryPtr& entry) {
  if (TrackEntryPtr old = std::move(track.current)) {
    Retire(old);
    Notify(Notice::Interrupt, old);
    entry->mixingFrom_ = std::move(old);  // ended once the fade is over (at once without one)
  }
  track.current = entry;
  Notify(Notice::Start, entry);
}

void AnimationState::Retire(const TrackEntryPtr& entry) {
  // During Update a queued entry may take over just after the old one raised its last Complete,
  // and that notice must still go out. Notices are withdrawn only when a callback does the
  // replacing.
  if (!delivering_) return;
  std::erase_if(pending_, [&](const Pending& p) {
    return p.entry == entry && (p.notice == Notice::Complete || p.notice == Notice::Event);
  });
}

void AnimationState::EndChain(const TrackEntryPtr& entry) {
  for (TrackEntryPtr e = entry; e; e = std::move(e->mixingFrom_)) Notify(Notice::End, e);
}

void AnimationState::Update(float delta) {
  delta *= timeScale;
  for (Track& t : tracks_) UpdateTrack(t, delta);
  Deliver();
}

void AnimationState::UpdateTrack(Track& track, float delta) {
  if (!track.current) {
    if (track.queue.empty()) return;
    TrackEntryPtr waiting = track.queue.front();
    // With 0.3 seconds left and a step of 0.5, delay becomes -0.2: the entry starts, and 0.2
    // seconds go to its fade and clock.
    waiting->delay -= delta;
    if (waiting->delay > 0) return;
    delta = -waiting->delay;  // the part of this step after the wait
    waiting->delay = 0;
    track.queue.pop_front();
    MakeCurrent(track, waiting);
  }
  TrackEntryPtr current = track.current;
  // Takes the state's delta before delay and the entry's timeScale apply, so a held entry fades in
  // too.
  UpdateMixingFrom(*current, delta);

  float own = delta;
  if (current->delay > 0) {
    current->delay -= own;
    own = std::max(0.0f, -current->delay);
    current->delay = std::max(0.0f, current->delay);
  }
  // Skipped during the hold, since even a first step of 0 seconds would fire the events keyed at
  // 0.
  if (current->delay <= 0) Advance(current, own * current->timeScale);

  // Start queued entries whose time has come on the clock of the one before them.
  while (!track.queue.empty()) {
    TrackEntryPtr next = track.queue.front();
    const float startAt = next->delay > 0 ? next->delay : std::max(0.0f, next->queuedLoopEnd_ + next->delay);
    if (track.current->trackTime < startAt) break;
    // Converts the overshoot to the state's clock: at timeScale 2, being 0.4 past startAt means
    // 0.2 seconds late. The cap below covers start times that had passed before this step.
    const float late = track.current->timeScale > 0 ? (track.current->trackTime - startAt) / track.current->timeScale : 0;
    const float leftover = std::min(late, delta);
    track.queue.pop_front();
    next->delay = 0;
    MakeCurrent(track, next);
    // UpdateMixingFrom has already run for this step, so the fade gets its share here. The loop
    // then tests the next queued entry against this one, so a short entry can start and hand over
    // in one step.
    next->mixTime_ = leftover;
    Advance(next, leftover * next->timeScale);
  }
}

void AnimationState::UpdateMixingFrom(TrackEntry& entry, float delta) {
  // Counts without a mixingFrom_ too, because PoseOf then fades from the lower tracks' pose.
  entry.mixTime_ += delta;
  TrackEntryPtr from = entry.mixingFrom_;
  if (!from) return;
  if (entry.mixTime_ >= entry.mixDuration) {
    entry.mixingFrom_.reset();
    // At full weight nothing underneath shows, so the whole chain ends, older unfinished fades
    // included.
    EndChain(from);
    return;
  }
  UpdateMixingFrom(*from, delta);
  from->trackTime += delta * from->timeScale;  // plays on underneath, silently
}

void AnimationState::Advance(const TrackEntryPtr& entry, float seconds) {
  TrackEntry& e = *entry;
  const Animation& animation = e.GetAnimation();
  const float d = e.Duration();
  const float prev = e.trackTime;
  const bool first = !e.advanced_;
  e.advanced_ = true;
  e.trackTime = std::max(0.0f, prev + seconds);
  auto events = [&](float after, float upTo) {
    animation.ForEachEvent(after, upTo, [&](const AnimationEvent& ev) { Notify(Notice::Event, entry, &ev); });
  };
  // The very first step includes the events keyed at the start.
  auto lowerBound = [&](float local) { return (first && local == 0) ? -1.0f : local; };

  // Without a length the animation completes once, on its first step, even when looping; the cycle
  // arithmetic below would divide by zero.
  if (d <= 0) {
    if (first) {
      events(-1, 0);
      Notify(Notice::Complete, entry);
    }
    return;
  }
  if (!e.loop) {
    events(lowerBound(std::min(prev, d)), std::min(e.trackTime, d));
    if (prev < d && e.trackTime >= d) Notify(Notice::Complete, entry);
    return;
  }
  // Going from 1.5 to 4.5 in a 2 second loop covers cycles 0 to 2: events from 1.5 to 2, a
  // completion, a full cycle, a completion, then events up to 0.5.
  const int firstCycle = static_cast<int>(std::floor(prev / d));
  const int lastCycle = static_cast<int>(std::floor(e.trackTime / d));
  for (int c = firstCycle; c <= lastCycle; ++c) {
    const float after = c == firstCycle ? lowerBound(prev - c * d) : -1.0f;
    const float upTo = c == lastCycle ? e.trackTime - c * d : d;
    events(after, upTo);
    if (c < lastCycle) Notify(Notice::Complete, entry);
  }
}

void AnimationState::Notify(Notice notice, const TrackEntryPtr& entry, const AnimationEvent* event) {
  pending_.push_back({notice, entry, event});
}

void AnimationState::Deliver() {
  // If a callback calls Update, the outer loop delivers what that added, so callbacks do not nest
  // and the order holds.
  if (delivering_) return;
  FlagScope scope(delivering_);
  while (!pending_.empty()) {
    Pending p = std::move(pending_.front());
    pending_.pop_front();
    TrackEntry& e = *p.entry;
    // Copies, so a callback may replace itself.
    switch (p.notice) {
      case Notice::Start: if (auto f = e.onStart) f(e); break;
      case Notice::Complete: if (auto f = e.onComplete) f(e); break;
      case Notice::Event: if (auto f = e.onEvent) f(e, *p.event); break;
      case Notice::Interrupt: if (auto f = e.onInterrupt) f(e); break;
      case Notice::End: if (auto f = e.onEnd) f(e); break;
    }
  }
}

bool AnimationState::Apply(Skeleton& skeleton) const {
  if (&skeleton.Data() != data_.get()) {
    log::Error("skeleton \"{}\": an animation state of \"{}\" cannot pose it", skeleton.Data().name, data_->name);
    return false;
  }
  if (!HasEntries()) return false;
  // A waiting entry poses nothing but counts in HasEntries, so the skeleton takes the setup pose
  // meanwhile.
  Pose pose = data_->SetupPose();
  for (const Track& t : tracks_)
    if (t.current) pose = PoseOf(*t.current, pose);
  skeleton.GetPose() = std::move(pose);
  return true;
}

Pose AnimationState::PoseOf(const TrackEntry& entry, const Pose& base) const {
  Pose own = base;
  entry.GetAnimation().Apply(own, data_->SetupPose(), entry.AnimationTime());
  // Also keeps a zero mixDuration out of the division below. At 0.1 seconds of a 0.4 second mix,
  // own gets a weight of 0.25.
  if (entry.mixDuration <= 0 || entry.mixTime_ >= entry.mixDuration) return own;
  Pose from = entry.mixingFrom_ ? PoseOf(*entry.mixingFrom_, base) : base;
  return Pose::Blend(from, own, entry.mixTime_ / entry.mixDuration);
}

}  // namespace eng
