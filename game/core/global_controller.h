#pragma once
// The process-wide facade of the persistent services. Its static state crosses every reload of
// the stage scene: the level being played, the kind of level, the screen shown, replay
// bookkeeping, the settings flags and screen constants. The instance wraps every advertisement
// request (skipped in test mode, routed by the device region), shows an app-open advertisement
// when the game comes back to the foreground and asks the store for a rating.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/platform/store_review.h"
#include "game/core/game_types.h"
#include "game/core/instance_slot.h"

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

  // Back to the values of a fresh process, as each launch starts (boot). ResetProcessState resets
  // them together with every other piece of process state.
  static void ResetStatics();

  // The device's two-letter region: the override when set (the --region option), else the
  // system locale's.
  static std::string Region();
  static void SetRegionOverride(std::string region) { regionOverride_ = std::move(region); }
  static bool IsRu() { return Region() == "RU"; }
  // Test mode forced on from outside the scenes (the --test-mode option).
  static void ForceTestMode(bool on) { forceTestMode_ = on; }

  static GlobalController* Instance() { return InstanceSlot<GlobalController>::Get(); }

  // ---- Instance -----------------------------------------------------------------------------
  bool ForTesting = false;
  int appOpen = 0;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void ShowBanner();
  void HideBanner();
  void ShowMREC();
  void ShowInterstitial();
  // CALLBACK runs only when the video grants its reward (at once in test mode).
  void ShowRewardedVideo(std::function<void()> callback, const std::string& placement);
  bool ShowAOA(std::function<void()> onClose);
  void RateGame();
  void ShowLeaderboard();

  void SetStoreReview(std::unique_ptr<eng::StoreReview> review) { storeReview_ = std::move(review); }

 private:
  std::unique_ptr<eng::StoreReview> storeReview_ = std::make_unique<eng::DesktopStoreReview>();
  static inline std::string regionOverride_;
  static inline bool forceTestMode_ = false;
};

}  // namespace game
