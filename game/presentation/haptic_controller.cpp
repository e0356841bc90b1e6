/*
 * Translates the game's feedback kinds into engine effects and plays them through one shared
 * service, which SetHaptics may supply and Service otherwise creates.
 */
#include "game/presentation/haptic_controller.h"

#include <optional>

#include "game/core/global_controller.h"

namespace game {

namespace {

std::optional<eng::HapticEffect> EffectOf(HapticType type) {
  using E = eng::HapticEffect;
  // There is no default case, so compilers can warn about a kind left out; values cast from
  // outside the enum fall through to nullopt.
  switch (type) {
    case HapticType::Warning: return E::NotificationWarning;
    case HapticType::Failure: return E::NotificationFailure;
    case HapticType::Success: return E::NotificationSuccess;
    case HapticType::Light: return E::ImpactLight;
    case HapticType::Medium: return E::ImpactMedium;
    case HapticType::Heavy: return E::ImpactHeavy;
    case HapticType::Default: return E::Default;
    case HapticType::Vibrate: return E::Vibrate;
    case HapticType::Selection: return E::SelectionChange;
  }
  return std::nullopt;
}

}  // namespace

void HapticController::TriggerHaptic(HapticType type) {
  // Tested first, so no service is created while haptics stay off.
  if (!GlobalController::IsHapticOn) return;
  if (const std::optional<eng::HapticEffect> effect = EffectOf(type)) Service().Play(*effect);
}

// The previous service is destroyed here, so a reference obtained from Service must not be kept
// across this call.
void HapticController::SetHaptics(std::unique_ptr<eng::Haptics> haptics) { service_ = std::move(haptics); }

eng::Haptics& HapticController::Service() {
  if (!service_) service_ = std::make_unique<eng::SdlHaptics>();
  return *service_;
}

}  // namespace game
