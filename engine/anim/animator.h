#pragma once
// Runs a keyframe state machine on its object: the current state's clip drives properties of the
// object and of objects below it. Transitions fire on triggers and at exit times; Play jumps to a
// state directly. Disabling the component or its object pauses it where it is: re-enabling
// resumes the same state at the same time.
//
// Template fields: controller (an asset name, or the controller written inline), speed.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"

namespace eng {

class Animator : public Component {
  ENG_COMPONENT(Animator)
 public:
  AnimatorControllerRef controller;
  float speed = 1;  // multiplies every state's speed

  void Reflect(Fields& f) override;
  void Start() override;
  void Update() override;

  // A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  bool IsTriggerSet(std::string_view trigger) const;

  // Jumps to STATE at NORMALIZED_TIME (a fraction of its clip) and poses at once.
  void Play(std::string_view state, float normalizedTime = 0);
  bool IsInState(std::string_view state) const;
  // The current state's name; empty while there is no controller.
  std::string_view CurrentState() const;
  // Time in the current state as a fraction of its clip; loops count in the integer part. An
  // empty state reads 1.
  float NormalizedTime() const;

  // Advances the state machine by DELTA seconds and poses; Update calls it with deltaTime.
  void UpdateWith(float delta);

 private:
  // Enters the entry state when the controller is new (or was changed); false without one.
  bool Ready();
  void Enter(int state, float seconds);
  bool TryTransitions(const std::vector<AnimatorTransition>& transitions);
  bool Allows(const AnimatorTransition& t) const;
  void Sample();
  void BindTargets();

  const AnimatorController* built_ = nullptr;
  int state_ = -1;
  float time_ = 0;  // seconds in the current state
  std::set<std::string, std::less<>> triggers_;
  // Per clip, per track: the object the track drives.
  std::vector<std::vector<Ref<GameObject>>> targets_;
};

}  // namespace eng
