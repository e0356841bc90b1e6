#pragma once
// The one entry point for vibration feedback. Game code names the kind of feedback; the request
// is dropped while the player has haptics switched off (read at the moment of the request) and
// otherwise goes to the platform's haptics service. No state and no instance.
#include <array>
#include <memory>
#include <string_view>

#include "engine/platform/haptics.h"
#include "engine/scene/fields.h"

namespace game {

enum class HapticType { Warning, Failure, Success, Light, Medium, Heavy, Default, Vibrate, Selection };

class HapticController {
 public:
  // A value outside the nine kinds does nothing.
  static void TriggerHaptic(HapticType type);

  // The service requests go to; null goes back to the device's own (made on first use).
  static void SetHaptics(std::unique_ptr<eng::Haptics> haptics);

 private:
  static eng::Haptics& Service();
  static inline std::unique_ptr<eng::Haptics> service_;
};

}  // namespace game

template <>
struct eng::EnumNames<game::HapticType> {
  static constexpr std::array<std::string_view, 9> names = {"Warning", "Failure", "Success", "Light", "Medium",
                                                            "Heavy",   "Default", "Vibrate", "Selection"};
};
