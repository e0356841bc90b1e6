#pragma once
// What the screens ask of the visit's stage flow.
#include "game/core/stage_controller.h"

namespace game {

// The level of this visit has ended (won or lost) and the end screen is on its way or up.
inline bool LevelIsOver() {
  const StageController* stage = StageController::Instance();
  return stage && stage->IsOver;
}

}  // namespace game
