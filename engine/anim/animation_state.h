#pragma once
// Plays a skeleton's animations on numbered tracks. Each track has a current entry and a queue;
// higher tracks are applied over lower ones, and each replaces the values its animation keys.
//
// Time. A track entry's clock (trackTime) runs at the state's timeScale times its own. Looping
// entries wrap; others hold their last frame once done (they stay current until replaced).
//
// Delays, precisely:
//  - The current entry's `delay` holds its clock at 0 for that many seconds: it shows its first
//    pose, then plays. SetAnimation returns a current entry, so setting `delay` on it holds the
//    new animation's first pose (the replaced one is not shown).
//  - AddAnimation behind another entry starts the new entry on that entry's clock: at `delay`
//    seconds of it when delay > 0, else at the end of the loop it was in when queued, plus delay
//    (a negative delay starts it earlier). The previous entry plays on while the new one waits.
//  - AddAnimation on an empty track with delay > 0 waits that many seconds with the track empty
//    (the setup pose, or what the lower tracks pose), then plays from its first frame; with
//    delay <= 0 it is current at once.
//
// Mixing. An entry with mixDuration > 0 cross-fades from the pose of the entry it replaced over
// that many seconds (of the state's clock, so a frozen entry still fades in). The replaced entry
// keeps playing underneath until the fade ends, but never completes or fires events. The first
// entry on an empty track fades from the lower tracks' pose (the setup pose on track 0).
//
// Callbacks on the entry: onStart when it becomes current, onComplete at the end of every loop
// (each cycle when looping, once otherwise), onEvent for the animation's events, onInterrupt when
// another entry takes its place, and onEnd when it will never be applied again. An entry
// replaced before completing never completes. Callbacks are delivered from Update, after the
// clocks have moved, in the order things happened; they may set or queue animations.
//
// Posing. Apply starts from the setup pose and applies every track in order. A state with no
// entry at all (current or waiting) leaves the skeleton alone, so clearing the tracks keeps the
// last pose until the skeleton is returned to its setup pose.
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animation.h"

namespace eng {

class Skeleton;
class SkeletonData;

class TrackEntry {
 public:
  TrackEntry(const Animation& animation, int track, bool looping)
      : loop(looping), animation_(&animation), track_(track) {}

  const Animation& GetAnimation() const { return *animation_; }
  const std::string& AnimationName() const { return animation_->name; }
  int TrackIndex() const { return track_; }

  bool loop;
  float timeScale = 1;
  float delay = 0;
  float mixDuration = 0;
  float trackTime = 0;  // seconds this entry has played

  float Duration() const { return animation_->duration; }
  // Where in the animation the entry is: trackTime wrapped for loops (the exact end of a loop
  // shows that loop's last frame), held at the end otherwise.
  float AnimationTime() const;
  // Played through at least once.
  bool IsComplete() const { return trackTime >= Duration(); }
  float MixTime() const { return mixTime_; }
  // The entry this one fades from, while the fade lasts.
  const TrackEntry* MixingFrom() const { return mixingFrom_.get(); }

  std::function<void(TrackEntry&)> onStart;
  std::function<void(TrackEntry&)> onComplete;
  std::function<void(TrackEntry&, const AnimationEvent&)> onEvent;
  std::function<void(TrackEntry&)> onInterrupt;
  std::function<void(TrackEntry&)> onEnd;

 private:
  friend class AnimationState;

  const Animation* animation_;
  int track_;
  float mixTime_ = 0;
  float queuedLoopEnd_ = 0;  // the previous entry's loop end when this one was queued
  bool advanced_ = false;    // has run its clock at least once (events at 0 fire then)
  std::shared_ptr<TrackEntry> mixingFrom_;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  float timeScale = 1;
  // Mix duration given to entries that replace or follow another; starts as the skeleton's.
  float defaultMix;

  // Replaces the track's current entry and drops its queue. nullptr (and a logged error) for an
  // unknown animation.
  TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
  // Queues after the track's last entry (see the header comment for DELAY).
  TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
  // Shows NAME frozen at FRACTION (0..1) of its duration: set looping, entry timeScale 0,
  // trackTime at fraction × duration.
  TrackEntryPtr GoToAndStop(int track, std::string_view name, float fraction);
  void ClearTrack(int track);
  void ClearTracks();

  // The track's current entry, or nullptr.
  TrackEntry* Current(int track) const;
  // Entries waiting on the track, in order.
  std::vector<TrackEntry*> Queued(int track) const;
  bool HasEntries() const;

  void Update(float delta);
  // Poses SKELETON (see the header comment); false when there was nothing to apply. Call
  // skeleton.UpdateWorldTransform() afterwards.
  bool Apply(Skeleton& skeleton) const;

  const SkeletonData& Data() const { return *data_; }

 private:
  struct Track {
    TrackEntryPtr current;
    std::deque<TrackEntryPtr> queue;
  };
  enum class Notice { Start, Complete, Event, Interrupt, End };
  struct Pending {
    Notice notice;
    TrackEntryPtr entry;
    const AnimationEvent* event = nullptr;
  };

  TrackEntryPtr NewEntry(int track, std::string_view name, bool loop);
  Track& TrackAt(int track);
  void UpdateTrack(Track& track, float delta);
  void UpdateMixingFrom(TrackEntry& entry, float delta);
  // Runs ENTRY's clock by SECONDS of its own time, raising completions and events.
  void Advance(const TrackEntryPtr& entry, float seconds);
  void MakeCurrent(Track& track, const TrackEntryPtr& entry);
  // ENTRY stops being current: it completes no more and fires no more events, even those raised
  // earlier in the step when a callback replaces it.
  void Retire(const TrackEntryPtr& entry);
  void EndChain(const TrackEntryPtr& entry);
  void Notify(Notice notice, const TrackEntryPtr& entry, const AnimationEvent* event = nullptr);
  void Deliver();
  Pose PoseOf(const TrackEntry& entry, const Pose& base) const;

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  std::deque<Pending> pending_;
  bool delivering_ = false;
};

}  // namespace eng
