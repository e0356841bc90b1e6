/*
 * Starts the animator from Start; a name left empty skips its own step, and without an animator
 * nothing happens.
 */
#include "game/presentation/quick_anim_player.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

ENG_REGISTER_COMPONENT(QuickAnimPlayer);

void QuickAnimPlayer::Reflect(eng::Fields& f) {
  f("anim", anim);
  f("animName", animName);
  f("triggerName", triggerName);
}

void QuickAnimPlayer::Start() {
  if (!anim) anim = GetComponent<eng::Animator>();
  if (!anim) return;
  // When both names are set, the state is started before the trigger is set.
  if (!animName.empty()) anim->Play(animName, 0);
  if (!triggerName.empty()) anim->SetTrigger(triggerName);
}

}  // namespace game
