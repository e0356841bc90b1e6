/*
 * Plays a character's animator states and switches between animated and limp. Both PlayAnim
 * overloads end in Play, which enables the animator, drops a waiting trigger, turns the ragdoll
 * off and then starts the state. DisableAnimator goes the other way, and a later PlayAnim undoes
 * it. Without an animator the play, pause and trigger calls return before they touch the ragdoll.
 */
#include "game/shop/char_anim_controller.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"

namespace game {

ENG_REGISTER_COMPONENT(CharAnimController);

void CharAnimController::Reflect(eng::Fields& f) {
  f("anim", anim)("characterAnims", characterAnims)("ragdollColliders", ragdollColliders);
  f("ragdollRigids", ragdollRigids)("rootRigid", rootRigid)("refresh", refresh);
  f("CurrentAnim", CurrentAnim)("CurrentTrigger", CurrentTrigger);
}

void CharAnimController::Awake() {
  // Grows and never shrinks, so counts set in the template survive; added entries have NumAnims 0.
  if (characterAnims.size() < kCharacterAnimationStateCount) characterAnims.resize(kCharacterAnimationStateCount);
  for (int i = 0; i < kCharacterAnimationStateCount; ++i)
    characterAnims[i].Name = "State " + std::string(NameOf(static_cast<CharacterAnimationState>(i)));
  if (!refresh) return;
  // Cleared before the lists are rebuilt, so running Awake again keeps them as they are.
  refresh = false;
  ragdollColliders.clear();
  for (eng::Collider* c : Object().GetComponentsInChildren<eng::Collider>(true)) ragdollColliders.emplace_back(c);
  ragdollRigids.clear();
  for (eng::Rigidbody* b : Object().GetComponentsInChildren<eng::Rigidbody>(true)) ragdollRigids.emplace_back(b);
  SetRagdollActive(false);
}

// Run with variant 1 gives "run01"; IdleSad with variant 0 gives "idlesad00". The unsigned char
// cast is needed because tolower is undefined for negative values.
std::string CharAnimController::VariantName(CharacterAnimationState state, int v) {
  std::string name(NameOf(state));
  for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return fmt::format("{}{:02}", name, v);
}

// Needs a non-null anim, which the PlayAnim overloads check before they call Play. The name stays
// in CurrentTrigger after the reset.
void CharAnimController::ClearPendingTrigger() {
  if (!CurrentTrigger.empty()) anim->ResetTrigger(CurrentTrigger);
}

void CharAnimController::Play(std::string_view state, float speed, float normalizedTime, bool resetTransform) {
  anim->SetEnabled(true);
  ClearPendingTrigger();
  SetRagdollActive(false, resetTransform);
  anim->Play(state, normalizedTime);
  anim->speed = speed;
}

void CharAnimController::PlayAnim(std::string_view state, float speed, float normalizedTime, int, bool resetTransform) {
  if (anim) Play(state, speed, normalizedTime, resetTransform);
}

void CharAnimController::PlayAnim(CharacterAnimationState state, float speed, float normalizedTime, int,
                                  bool resetTransform) {
  if (!anim) return;
  const int i = static_cast<int>(state);
  // The bounds check covers a call made before Awake has grown the list; a state past its end
  // counts as having no variants.
  const int variants = i < static_cast<int>(characterAnims.size()) ? characterAnims[i].NumAnims : 0;
  CurrentAnim = VariantName(state, GetEngine().GetRandom().Range(0, variants));
  Play(CurrentAnim, speed, normalizedTime, resetTransform);
}

void CharAnimController::PauseAnimAt(std::string_view state, float time) {
  if (!anim) return;
  // Speed 0 holds the pose, and it stays 0 until a later PlayAnim or TriggerAnim sets a new speed.
  anim->speed = 0;
  anim->Play(state, time);
}

void CharAnimController::TriggerAnim(std::string_view trigger, float speed) {
  if (!anim) return;
  SetRagdollActive(false);
  // A trigger that is still waiting is not set or recorded again; a repeated call then just renews
  // the speed.
  if (!anim->IsTriggerSet(trigger)) {
    CurrentTrigger = std::string(trigger);
    anim->SetTrigger(trigger);
  }
  anim->speed = speed;
}

void CharAnimController::DisableAnimator(bool enableRagdoll) {
  if (anim) anim->SetEnabled(false);
  if (enableRagdoll) SetRagdollActive(true);
}

void CharAnimController::SetRagdollActive(bool active, bool resetTransform) {
  for (const eng::Ref<eng::Collider>& c : ragdollColliders)
    if (c) c->isTrigger = !active;
  for (const eng::Ref<eng::Rigidbody>& b : ragdollRigids) {
    if (!b) continue;
    // Motion is zeroed in both directions, so a ragdoll starts its fall from rest and a kinematic
    // body keeps no leftover speed.
    b->velocity = {};
    b->angularVelocity = 0;
    b->SetBodyType(active ? eng::BodyType::Dynamic : eng::BodyType::Kinematic);
  }
  // Standing up again is a turn about the screen's axis back to upright.
  if (!active && resetTransform && rootRigid) rootRigid->GetTransform().SetLocalRotation(0);
}

}  // namespace game
