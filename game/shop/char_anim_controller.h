#pragma once
// A character driven by a keyframe state machine (the engine's Animator), with an optional
// ragdoll: colliders and bodies below the character that go limp when the animator lets go.
// States are played by name, or by CharacterAnimationState with a random variant of it (run00,
// run01, ... as many as that state's NumAnims), or reached by triggers.
//
// Editing aids, run when the template is built: characterAnims grows to one labelled entry per
// state, and with refresh on, every collider and body below the object becomes the ragdoll,
// switched off.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/record_fields.h"
#include "game/shop/character_animation_state.h"

namespace game {

class CharAnimController : public eng::Component {
  ENG_COMPONENT(CharAnimController)
 public:
  eng::Ref<eng::Animator> anim;
  std::vector<CharAnim> characterAnims = std::vector<CharAnim>(kCharacterAnimationStateCount);
  std::vector<eng::Ref<eng::Collider>> ragdollColliders;
  std::vector<eng::Ref<eng::Rigidbody>> ragdollRigids;
  eng::Ref<eng::Rigidbody> rootRigid;
  bool refresh = false;
  std::string CurrentAnim;     // the state last played by CharacterAnimationState
  std::string CurrentTrigger;  // the last trigger set; "" before any

  void Reflect(eng::Fields& f) override;
  void Awake() override;

  eng::Animator* Animator() const { return anim.Get(); }

  // Plays state ANIM from NORMALIZED_TIME (0..1) at SPEED with the ragdoll off. The animator has
  // a single layer, so LAYER is accepted for the callers' sake and not used.
  void PlayAnim(std::string_view anim, float speed = 1, float normalizedTime = 0, int layer = 0,
                bool resetTransform = false);
  // The same for a random variant of STATE, remembered in CurrentAnim.
  void PlayAnim(CharacterAnimationState state, float speed = 1, float normalizedTime = 0, int layer = 0,
                bool resetTransform = false);
  // Stops the animator and shows ANIM at normalized TIME.
  void PauseAnimAt(std::string_view anim, float time);
  void TriggerAnim(std::string_view trigger, float speed = 1);
  void DisableAnimator(bool enableRagdoll = true);
  // Active: the ragdoll's colliders collide and its bodies fall. Inactive: colliders become
  // triggers and bodies kinematic, all at rest; RESET_TRANSFORM also stands the root body up.
  void SetRagdollActive(bool active, bool resetTransform = false);

  // The state name PlayAnim(STATE) plays for variant V: "run01".
  static std::string VariantName(CharacterAnimationState state, int v);

 private:
  void ClearPendingTrigger();
  void Play(std::string_view state, float speed, float normalizedTime, bool resetTransform);
};

}  // namespace game
