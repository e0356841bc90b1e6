#pragma once
// Plays a character's named skeletal animations for the level scripts, which chain their steps on
// the completion callback. The skeleton is shown by a SkeletonRenderer in the scene
// (SkeletonData), or by one inside an interface canvas (animatorGraphic, used where isGraphic is
// set and the operation says so).
//
// With IgnoreTimescale the scene skeleton keeps moving on real time while the game's time stands
// still (a paused game, a popup over the level). The events of the animations it plays go to an
// AnimationEventController on the same object, when there is one.
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/core/component.h"

namespace game {

class SkeletonAnimController : public eng::Component {
  ENG_COMPONENT(SkeletonAnimController)
 public:
  // The skeleton in the scene; its own object's renderer when the template leaves it out.
  eng::Ref<eng::SkeletonRenderer> SkeletonData;
  // The same kind of skeleton shown in an interface canvas.
  eng::Ref<eng::SkeletonRenderer> animatorGraphic;
  bool isGraphic = false;
  // Whose drawing order SetDrawOrder sets; the scene skeleton's renderer when left out.
  eng::Ref<eng::SkeletonRenderer> meshRenderer;
  bool IgnoreTimescale = false;
  float deltaTime = 0;       // real seconds of the last real-time step
  float lastRecordTime = 0;  // real clock at the last real-time step

  void Reflect(eng::Fields& f) override;
  void Update() override;

  // The animation playing on track 0 of the scene skeleton ("" when none); setting it plays the
  // animation once from its start.
  std::string CurrentAnimationName();
  void SetCurrentAnimationName(std::string_view anim);

  // Replaces whatever plays on track 0 with ANIM. Without MIX_PREVIOUS the change is a cut; with
  // it the skeleton's default mix applies. ON_END runs at every end of the animation (once
  // unless it loops) and never if the entry is replaced first. nullptr for an unknown animation.
  eng::TrackEntryPtr PlayAnim(std::string_view anim, bool loop, bool mixPrevious = false, float delay = 0,
                              std::function<void()> onEnd = {});
  // Queues ANIM on the scene skeleton after the current one, DELAY seconds after it, blended
  // over MIX_DURATION seconds.
  eng::TrackEntryPtr AddAnimToQueue(std::string_view anim, bool loop, float delay = 0, float mixDuration = 0.2f);
  void ChangeSkin(std::string_view skin);
  // Freezes ANIM_NAME at TRACK_TIME_PERCENT (0..1) of its duration.
  void GoToAndStop(std::string_view animName, float trackTimePercent);
  void FlipX(bool isFlip);
  eng::SkeletonRenderer* GetSkeleton();
  // Empties every track; RESET_POSE also puts the skeleton back in its setup pose.
  void StopAllAnimations(bool resetPose = false);
  // Poses the scene skeleton from its animation state at once.
  void SetUpPose();
  void SetDrawOrder(int order);
  void SetTimeScale(float timeScale);
  // Tweens the colour's alpha to TO over TIME seconds, keeping red, green and blue.
  void Fade(float to, float time);

 private:
  eng::SkeletonRenderer* Scene();
  // The graphic when isGraphic, else the scene skeleton.
  eng::SkeletonRenderer* Shown();
  void ForwardEvents(eng::TrackEntry& entry);
  static eng::AnimationState* StateOf(eng::SkeletonRenderer* r) { return r ? r->State() : nullptr; }

  bool pausedLastFrame_ = false;
};

}  // namespace game
