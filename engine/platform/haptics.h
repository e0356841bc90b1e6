#pragma once
// Vibration feedback. Phones offer nine effects; a desktop has at most a game controller or a
// force-feedback device with a rumble motor, so SdlHaptics plays each effect as a short rumble
// there and, where the machine has neither, writes the request to the log. A request never blocks
// and never fails loudly; a value that is none of the nine effects is ignored.
#include <optional>
#include <string_view>

struct _SDL_GameController;
struct _SDL_Haptic;

namespace eng {

enum class HapticEffect {
  NotificationWarning,
  NotificationFailure,
  NotificationSuccess,
  ImpactLight,
  ImpactMedium,
  ImpactHeavy,
  Default,
  Vibrate,
  SelectionChange,
};

// How one effect feels on a rumble motor.
struct RumblePattern {
  float lowFrequency = 0;   // 0..1, the heavy motor
  float highFrequency = 0;  // 0..1, the light motor
  int milliseconds = 0;
};

// The rumble of EFFECT, or nothing for a value outside the nine effects.
std::optional<RumblePattern> RumbleFor(HapticEffect effect);
// "success", "light impact", ...; empty outside the nine effects.
std::string_view HapticEffectName(HapticEffect effect);

class Haptics {
 public:
  virtual ~Haptics() = default;
  // Fire and forget, from the main thread.
  virtual void Play(HapticEffect effect) = 0;
};

class SdlHaptics : public Haptics {
 public:
  SdlHaptics() = default;
  ~SdlHaptics() override;
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  void Play(HapticEffect effect) override;
  // Whether a controller or haptic device with a rumble motor is at hand now.
  bool HasDevice();

 private:
  // Starts SDL's controller and haptic subsystems on first use; false when they cannot start.
  bool Started();
  // Keeps the open device if it is still attached, else opens the first one that rumbles.
  bool FindDevice();
  void CloseDevice();

  bool triedStart_ = false;
  unsigned startedSubsystems_ = 0;
  _SDL_GameController* controller_ = nullptr;
  _SDL_Haptic* haptic_ = nullptr;
};

}  // namespace eng
