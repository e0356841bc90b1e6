#include "game/core/global_controller.h"

#include "engine/scene/component_registry.h"

namespace game {

ENG_REGISTER_COMPONENT(GlobalController);

void GlobalController::ResetStatics() {
  CurrentLevelIndex = 0;
  CurrentLevelSpecialIndex = 0;
  CurrentLevelType = LevelType::Main;
  CurrentStage = StageScreen::None;
  ReplayingLevel = 0;
  ReplayCount = 0;
  StartSceneName = "Game";
  IsRated = false;
  IsTutDone = false;
  IsHapticOn = true;
  IsSoundOn = true;
  IsBgmOn = true;
  IsDailyShown = false;
  LoginDay = -1;
}

}  // namespace game
