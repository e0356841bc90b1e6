/*
 * Empties the instance slots, then resets one by one the process-wide values kept outside them; a
 * new value of that kind needs its own line here.
 */
#include "game/core/process_state.h"

#include "game/core/calendar.h"
#include "game/core/global_controller.h"
#include "game/core/instance_slot.h"
#include "game/presentation/haptic_controller.h"
#include "game/services/analytics/local_services.h"

namespace game {

void ResetProcessState() {
  instance_slots::ClearAll();
  GlobalController::ResetStatics();
  GlobalController::SetRegionOverride("");
  GlobalController::ForceTestMode(false);
  calendar::SetTodayForTesting(nullptr);
  HapticController::SetHaptics(nullptr);
  local_services::Reset();
}

}  // namespace game
