/*
 * Plays each effect as a rumble on one device, opened on demand and kept between calls. Playing
 * looks up the effect's pattern, starts the SDL subsystems if needed, and prefers a game
 * controller over a plain haptic device. A device that refuses is closed, so the next request
 * searches afresh, and the current one ends in the debug log.
 */
#include "engine/platform/haptics.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"

namespace eng {

namespace {

struct EffectInfo {
  std::string_view name;
  RumblePattern rumble;
};

// In the order of HapticEffect. Notifications are longer than impacts, and a selection change is
// the faintest tick the light motor makes.
constexpr std::array<EffectInfo, 9> kEffects = {{
    {"warning", {0.5f, 0.8f, 150}},
    {"failure", {0.8f, 0.6f, 250}},
    {"success", {0.3f, 0.7f, 120}},
    {"light impact", {0.0f, 0.4f, 40}},
    {"medium impact", {0.4f, 0.6f, 60}},
    {"heavy impact", {0.9f, 0.9f, 90}},
    {"default vibration", {0.6f, 0.6f, 400}},
    {"vibration", {0.8f, 0.8f, 500}},
    {"selection change", {0.0f, 0.25f, 20}},
}};

// A negative value turns into a huge index in the cast, so the one bounds check rejects it too.
// The table must keep the enum's order, since the value is the index.
const EffectInfo* Find(HapticEffect effect) {
  const auto index = static_cast<std::size_t>(effect);
  return index < kEffects.size() ? &kEffects[index] : nullptr;
}

// Scales 0..1 to SDL's 16-bit range: 0.5 gives 32767.5, rounded to 32768. The clamp keeps a
// strength above 1 from wrapping round to a weak one.
Uint16 MotorLevel(float strength) { return static_cast<Uint16>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF)); }

constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;

}  // namespace

std::optional<RumblePattern> RumbleFor(HapticEffect effect) {
  const EffectInfo* info = Find(effect);
  if (!info) return std::nullopt;
  return info->rumble;
}

std::string_view HapticEffectName(HapticEffect effect) {
  const EffectInfo* info = Find(effect);
  return info ? info->name : std::string_view{};
}

SdlHaptics::~SdlHaptics() {
  // After SDL_Quit the devices are gone already and must not be closed again.
  if (SDL_WasInit(kSubsystems) == kSubsystems) CloseDevice();
  // Quits only what Started itself began, leaving subsystems that were already running to their
  // owner.
  if (startedSubsystems_ && SDL_WasInit(startedSubsystems_)) SDL_QuitSubSystem(startedSubsystems_);
}

void SdlHaptics::Play(HapticEffect effect) {
  const EffectInfo* info = Find(effect);
  if (!info) return;
  const RumblePattern& rumble = info->rumble;
  if (FindDevice()) {
    if (controller_ &&
        SDL_GameControllerRumble(controller_, MotorLevel(rumble.lowFrequency), MotorLevel(rumble.highFrequency),
                                 static_cast<Uint32>(rumble.milliseconds)) == 0)
      return;
    // This device takes a single strength, so the stronger motor value is used: 0.8 for a
    // warning's 0.5 and 0.8.
    if (haptic_ && SDL_HapticRumblePlay(haptic_, std::max(rumble.lowFrequency, rumble.highFrequency),
                                        static_cast<Uint32>(rumble.milliseconds)) == 0)
      return;
    // The device refused; look for another one next time.
    CloseDevice();
  }
  log::Debug("Haptic feedback: {}", info->name);
}

bool SdlHaptics::HasDevice() { return FindDevice(); }

bool SdlHaptics::Started() {
  if (!triedStart_) {
    // Set before the attempt, so a failed start is tried and logged once; later calls just report
    // whether the subsystems are running.
    triedStart_ = true;
    // Asks only for what is not yet running; after Host::Open has started the controller
    // subsystem, that leaves the haptic one.
    const Uint32 missing = kSubsystems & ~SDL_WasInit(kSubsystems);
    if (missing && SDL_InitSubSystem(missing) != 0) {
      log::Info("Haptic feedback goes to the debug log: {}", SDL_GetError());
      return false;
    }
    startedSubsystems_ = missing;
  }
  return SDL_WasInit(kSubsystems) == kSubsystems;
}

bool SdlHaptics::FindDevice() {
  if (!Started()) return false;
  // An unplugged controller is closed first, so the search below can find a replacement in the
  // same call.
  if (controller_ && !SDL_GameControllerGetAttached(controller_)) CloseDevice();
  if (controller_ || haptic_) return true;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* controller = SDL_GameControllerOpen(i);
    if (!controller) continue;
    if (SDL_GameControllerHasRumble(controller)) {
      controller_ = controller;
      return true;
    }
    SDL_GameControllerClose(controller);
  }
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (!haptic) continue;
    // SDL needs the rumble initialised before SDL_HapticRumblePlay, so a device counts as found
    // only once that succeeds.
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      haptic_ = haptic;
      return true;
    }
    SDL_HapticClose(haptic);
  }
  return false;
}

void SdlHaptics::CloseDevice() {
  if (controller_) SDL_GameControllerClose(controller_);
  if (haptic_) SDL_HapticClose(haptic_);
  // Cleared pointers make a second close harmless and tell FindDevice to search again.
  controller_ = nullptr;
  haptic_ = nullptr;
}

}  // namespace eng
