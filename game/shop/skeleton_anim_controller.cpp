/*
 * Starts, queues and adjusts skeletal animations on track 0 of a skeleton's animation state.
 * PlayAnim, ChangeSkin and SetTimeScale work on the skeleton Shown picks, and Fade makes the same
 * choice itself; queueing, freezing, flipping and posing go to the scene skeleton. Entries made by
 * PlayAnim and AddAnimToQueue get their event forwarding as they are created. Update steps the
 * scene skeleton by hand while the game's time scale is zero. A missing renderer makes a call do
 * nothing, apart from the error PlayAnim logs.
 */
#include "game/shop/skeleton_anim_controller.h"

#include <cmath>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/shop/animation_event_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(SkeletonAnimController);

namespace {

// The end of the loop ENTRY is in, on its own clock (its duration unless it loops).
float LoopEnd(const eng::TrackEntry& entry) {
  // A looping entry of 2 seconds at track time 5 is in its third round: floor(2.5) + 1 = 3, so the
  // result is 6. The early return also keeps a zero duration out of the division.
  const float d = entry.Duration();
  if (!entry.loop || d <= 0) return d;
  return d * (std::floor(entry.trackTime / d) + 1);
}

}  // namespace

void SkeletonAnimController::Reflect(eng::Fields& f) {
  f("SkeletonData", SkeletonData)("animatorGraphic", animatorGraphic)("isGraphic", isGraphic);
  f("meshRenderer", meshRenderer)("IgnoreTimescale", IgnoreTimescale);
  f("deltaTime", deltaTime)("lastRecordTime", lastRecordTime);
}

eng::SkeletonRenderer* SkeletonAnimController::Scene() {
  // Looked up on first use and then kept, so callers need not wait for any setup step. A failed
  // lookup is tried again at the next call.
  if (!SkeletonData) SkeletonData.Reset(GetComponent<eng::SkeletonRenderer>());
  return SkeletonData.Get();
}

void SkeletonAnimController::ForwardEvents(eng::TrackEntry& entry) {
  // Found when the entry is made, so a listener added later hears nothing from this entry. The
  // closure holds a Ref and tests it again at each event, because the listener may be destroyed
  // while the animation runs.
  eng::Ref<AnimationEventController> listener(GetComponent<AnimationEventController>());
  if (!listener) return;
  entry.onEvent = [listener](eng::TrackEntry&, const eng::AnimationEvent& e) {
    if (listener) listener->OnEventState(e.intValue);
  };
}

eng::SkeletonRenderer* SkeletonAnimController::Shown() { return isGraphic ? animatorGraphic.Get() : Scene(); }

void SkeletonAnimController::Update() {
  const eng::Time& time = GetEngine().GetTime();
  // Any time scale other than zero, slow motion included, ends the manual stepping and resets the
  // flag, so the next pause starts with a fresh measurement.
  if (!IgnoreTimescale || time.timeScale != 0) {
    pausedLastFrame_ = false;
    return;
  }
  // The real time since the last record, except on the first frame of a pause, when the record
  // is from the previous pause (or none): then only this frame's real time has passed paused.
  const float now = static_cast<float>(time.unscaledTime);
  // If a pause starts at real time 10.00 with a frame of 0.02, the step is 0.02; a next frame at
  // 10.03 steps 0.03. Measuring the first one from the old record would jump the animation by all
  // the time played since the last pause.
  deltaTime = pausedLastFrame_ ? now - lastRecordTime : time.unscaledDeltaTime;
  lastRecordTime = now;
  pausedLastFrame_ = true;
  if (eng::SkeletonRenderer* r = Scene()) r->UpdateWith(deltaTime);
}

std::string SkeletonAnimController::CurrentAnimationName() {
  eng::AnimationState* state = StateOf(Scene());
  eng::TrackEntry* entry = state ? state->Current(0) : nullptr;
  return entry ? entry->AnimationName() : std::string();
}

void SkeletonAnimController::SetCurrentAnimationName(std::string_view anim) {
  // Goes straight to the animation state, so neither the event forwarding nor the cut of PlayAnim
  // is set up here.
  if (eng::AnimationState* state = StateOf(Scene())) state->SetAnimation(0, anim, false);
}

eng::TrackEntryPtr SkeletonAnimController::PlayAnim(std::string_view anim, bool loop, bool mixPrevious, float delay,
                                                    std::function<void()> onEnd) {
  eng::AnimationState* state = StateOf(Shown());
  if (!state) {
    eng::log::Error("{}: no skeleton to play \"{}\" on", Object().Path(), anim);
    return nullptr;
  }
  eng::TrackEntryPtr entry = state->SetAnimation(0, anim, loop);
  if (!entry) return nullptr;
  ForwardEvents(*entry);
  // The entry comes back with the skeleton's default mix, and zero turns the blend into a cut. It
  // has to be set after SetAnimation, since the value belongs to the new entry.
  if (!mixPrevious) entry->mixDuration = 0;
  entry->delay = delay;
  // Left unset for an empty callback, which leaves onComplete free for the caller to fill on the
  // returned entry.
  if (onEnd) entry->onComplete = [onEnd = std::move(onEnd)](eng::TrackEntry&) { onEnd(); };
  return entry;
}

eng::TrackEntryPtr SkeletonAnimController::AddAnimToQueue(std::string_view anim, bool loop, float delay,
                                                          float mixDuration) {
  eng::AnimationState* state = StateOf(Scene());
  if (!state) return nullptr;
  // The state reads a positive delay on the clock of the entry before; the wait is meant to
  // start when that entry's loop ends.
  std::vector<eng::TrackEntry*> queued = state->Queued(0);
  // The new entry follows the last one queued, or the current one when the queue is empty. With
  // neither, there is no loop to wait for and the delay is passed on as given.
  const eng::TrackEntry* last = queued.empty() ? state->Current(0) : queued.back();
  // After a looping 2-second entry at track time 5, a delay of 0.5 becomes 6.5. Zero and negative
  // delays go through untouched, because the state reads just positive ones on that clock.
  if (last && delay > 0) delay += LoopEnd(*last);
  eng::TrackEntryPtr entry = state->AddAnimation(0, anim, loop, delay);
  if (!entry) return nullptr;
  ForwardEvents(*entry);
  entry->mixDuration = mixDuration;
  return entry;
}

void SkeletonAnimController::ChangeSkin(std::string_view skin) {
  eng::SkeletonRenderer* r = Shown();
  eng::Skeleton* skeleton = r ? r->GetSkeleton() : nullptr;
  if (skeleton && !skeleton->SetSkin(skin)) eng::log::Error("{}: the skeleton has no skin \"{}\"", Object().Path(), skin);
}

void SkeletonAnimController::GoToAndStop(std::string_view animName, float trackTimePercent) {
  if (eng::AnimationState* state = StateOf(Scene())) state->GoToAndStop(0, animName, trackTimePercent);
}

void SkeletonAnimController::FlipX(bool isFlip) {
  eng::SkeletonRenderer* r = Scene();
  if (!r) return;
  r->flipX = isFlip;
  // The flag goes to the renderer as well as to the skeleton, and the renderer takes it even while
  // it has no skeleton.
  if (eng::Skeleton* skeleton = r->GetSkeleton()) skeleton->flipX = isFlip;
}

eng::SkeletonRenderer* SkeletonAnimController::GetSkeleton() { return Scene(); }

void SkeletonAnimController::StopAllAnimations(bool resetPose) {
  eng::SkeletonRenderer* r = Scene();
  eng::AnimationState* state = StateOf(r);
  if (!state) return;
  state->ClearTracks();
  // Without the reset, the skeleton is left in the pose it had when the tracks were emptied.
  if (!resetPose) return;
  eng::Skeleton* skeleton = r->GetSkeleton();
  skeleton->SetToSetupPose();
  skeleton->UpdateWorldTransform();
}

void SkeletonAnimController::SetUpPose() {
  eng::SkeletonRenderer* r = Scene();
  eng::AnimationState* state = StateOf(r);
  if (!state) return;
  eng::Skeleton* skeleton = r->GetSkeleton();
  state->Apply(*skeleton);
  // Applying the state changes the pose, so the world transform is worked out again for the new
  // pose to count within this call.
  skeleton->UpdateWorldTransform();
}

void SkeletonAnimController::SetDrawOrder(int order) {
  // The fallback is stored in the field. If there is no scene skeleton either, it stays empty and
  // is looked for again next time.
  if (!meshRenderer) meshRenderer.Reset(Scene());
  if (meshRenderer) meshRenderer->sortingOrder = order;
}

void SkeletonAnimController::SetTimeScale(float timeScale) {
  if (eng::AnimationState* state = StateOf(Shown())) state->timeScale = timeScale;
}

void SkeletonAnimController::Fade(float to, float time) {
  eng::Tweens& tweens = GetEngine().GetTweens();
  if (isGraphic) {
    // An interface skeleton fades through its renderer's colour.
    if (animatorGraphic) tweens.Fade(animatorGraphic.Get(), to, time);
    return;
  }
  eng::SkeletonRenderer* r = Scene();
  if (!r || !r->GetSkeleton()) return;
  // A scene skeleton fades through its own colour, not the renderer's, so the tween gets a reader
  // and a writer that reach it through the renderer on each step.
  eng::Ref<eng::SkeletonRenderer> target(r);
  tweens.Fade(
      r, [target] { return target->GetSkeleton()->color; },
      [target](eng::Color c) { target->GetSkeleton()->color = c; }, to, time);
}

}  // namespace game
