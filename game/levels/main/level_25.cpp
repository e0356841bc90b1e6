/*
 * Waits for a shake, plays two animations one after the other and then shows the bottle for
 * tapping. isCompleted lets only the first shake start the chain.
 */
#include "game/levels/main/level_25.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/presentation/haptic_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(GameManager_Lv25);

void GameManager_Lv25::Reflect(eng::Fields& f) {
  LevelScript::Reflect(f);
  f("ChaiCoca", ChaiCoca)("AnimCoca", AnimCoca)("shakeThreshold", shakeThreshold);
}

void GameManager_Lv25::Awake() {
  ChaiCoca_tap.Reset(level_script::ComponentOf<Tap>(ChaiCoca));
  level_script::SetEnabled(false, ChaiCoca_tap);
}

void GameManager_Lv25::Update() {
  // The length takes in all three axes: (0, -1, 0) gives 1 and is ignored, while (2, -1, 0) gives
  // about 2.24 and passes the default threshold of 2.
  if (GetEngine().GetInput().Acceleration().Length() > shakeThreshold && level_script::FirstTime(isCompleted))
    DropTheBottle();
  if (ChaiCoca_tap && ChaiCoca_tap->IsTap()) PassOnce(ChaiCoca.Get());
}

void GameManager_Lv25::DropTheBottle() {
  HapticController::TriggerHaptic(HapticType::Failure);
  eng::Ref<GameManager_Lv25> self(this);
  level_script::PlayThen(AnimCoca.Get(), "After1", [self] {
    // Each callback tests self again, because the level can go away while either animation plays.
    if (!self) return;
    level_script::PlayThen(self->AnimCoca.Get(), "After2", [self] {
      if (self) self->ShowTheBottle();
    });
  });
}

void GameManager_Lv25::ShowTheBottle() {
  if (ChaiCoca) ChaiCoca->SetActive(true);
  level_script::SetEnabled(true, ChaiCoca_tap);
}

}  // namespace game
