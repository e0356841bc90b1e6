/*
 * Waits for a shake of the device, plays an animation, then lets the dog be tapped to pass. Update
 * polls Shaken until isCompleted is set, and ShakeDry switches the tap on when the first animation
 * ends.
 */
#include "game/levels/main/level_42.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/presentation/haptic_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameController_Lv42);

void GameController_Lv42::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("target_img", target_spr)("AnimDog", AnimDog)("Dog_After", Dog_After)("VungNuoc", VungNuoc)("Parent", Parent)(
      "shakeThreshold", shakeThreshold);
}

void GameController_Lv42::Awake() { Dog_tap.Reset(level_script::ComponentOf<Tap>(Dog_After)); }

bool GameController_Lv42::Shaken() const {
  const eng::Input& input = GetEngine().GetInput();
  // Only the length matters, not the direction: components of 1.5 and 1.5 give about 2.12, which
  // passes a threshold of 2. A length equal to the threshold does not.
  return input.Acceleration().Length() > shakeThreshold || input.GetMouseButtonDown(eng::Input::kSecondaryButton);
}

void GameController_Lv42::Update() {
  if (!level_script::Found({{"Dog_After", Dog_After}, {"VungNuoc", VungNuoc}, {"Parent", Parent}, {Dog_tap}})) return;
  if (!isCompleted && Shaken() && level_script::FirstTime(isCompleted)) ShakeDry();
  if (!m_isWin && Dog_tap->IsTap()) PassOnce(Parent.Get());
}

void GameController_Lv42::ShakeDry() {
  HapticController::TriggerHaptic(HapticType::Failure);
  eng::Ref<GameController_Lv42> self(this);
  // The tap area waits for After1 to end, so the dog can't be tapped halfway through it.
  level_script::PlayThen(AnimDog.Get(), "After1", [self] {
    if (!self) return;
    self->Dog_After->SetActive(true);
    self->VungNuoc->SetActive(true);
    level_script::SetEnabled(true, self->Dog_tap);
    if (self->AnimDog) self->AnimDog->PlayAnim("After2", false);
  });
}

}  // namespace game
