#pragma once
// The process-wide facade of the persistent services. Its static state crosses every reload of
// the stage scene: the level being played, the kind of level, the screen shown, replay
// bookkeeping, the settings flags and screen constants. Its behaviour (advertisement wrappers
// routed by region, test mode, store rating) lives in the instance.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/core/game_types.h"

namespace game {

class GlobalController : public eng::Component {
  ENG_COMPONENT(GlobalController)
 public:
  // ---- Static state -------------------------------------------------------------------------
  static inline int CurrentLevelIndex = 0;
  static inline int CurrentLevelSpecialIndex = 0;
  static inline LevelType CurrentLevelType = LevelType::Main;
  static inline StageScreen CurrentStage = StageScreen::None;
  static inline int ReplayingLevel = 0;
  static inline int ReplayCount = 0;
  static inline std::string StartSceneName = "Game";

  static inline bool IsRated = false;
  static inline bool IsTutDone = false;
  static inline bool IsHapticOn = true;
  static inline bool IsSoundOn = true;
  static inline bool IsBgmOn = true;
  static inline bool IsDailyShown = false;
  static inline int LoginDay = -1;

  static constexpr float StageCameraSize = 5;
  static constexpr eng::Vec2 FixedStageResolution{1080, 1920};
  static constexpr eng::Vec2 ScreenResolution{1080, 1920};

  // Back to the values of a fresh process (a new game in the same process, as tests play).
  static void ResetStatics();

  static GlobalController* Instance() { return instance_; }

 private:
  static inline GlobalController* instance_ = nullptr;
};

}  // namespace game
