/*
 * Plays the scene's tap and found clips through the game's sound effects, with the current
 * instance reachable from anywhere through its slot. A missing clip name, effects object or Sounds
 * instance results in silence, not an error.
 */
#include "game/levels/framework/sounds.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/presentation/haptic_controller.h"
#include "game/presentation/sound_effects.h"

namespace game {

ENG_REGISTER_COMPONENT(Sounds);

namespace {
void Play(const std::string& clip) {
  if (clip.empty()) return;
  if (SoundEffects* sfx = Sfx::Get()) sfx->PlaySingle(clip, 1, false, 1);
}
}  // namespace

void Sounds::Reflect(eng::Fields& f) {
  f("tapSfx", tapSfx);
  f("foundSfx", foundSfx);
}

void Sounds::Awake() { InstanceSlot<Sounds>::Register(this); }

void Sounds::OnDestroy() {
  InstanceSlot<Sounds>::Unregister(this);
}

void Sounds::playTapSfx() { Play(tapSfx); }

void Sounds::playFoundSfx() {
  // The haptic does not depend on the clip: it is triggered even when foundSfx is empty.
  HapticController::TriggerHaptic(HapticType::Success);
  Play(foundSfx);
}

void PlayTapSfx() {
  if (Sounds* sounds = Sounds::Instance()) sounds->playTapSfx();
}

}  // namespace game
