#pragma once
// The interface over the stage, and the stage flow's screens while it lives. It keeps the cover
// every transition fades through and decides which screen shows for CurrentStage; each screen is
// its own component that it delegates to (the home screen, the in-game bar, the end screen, the
// coin counter with the shop badge). It also sells the hint for a rewarded video and opens the
// rating popup and the level selectors.
#include <functional>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "game/core/instance_slot.h"
#include "game/core/stage_screens.h"
#include "game/ui/coin_shop_badge.h"
#include "game/ui/end_screen.h"
#include "game/ui/home_screen.h"
#include "game/ui/in_game_bar.h"
#include "game/ui/level_selector_ui.h"
#include "game/ui/level_special_selector_ui.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_rate_us.h"
#include "game/ui/ui_special_level_offer.h"

namespace game {

class GameUIController : public eng::Component, public StageScreens {
  ENG_COMPONENT(GameUIController)
 public:
  static constexpr float kCoverDuration = 0.3f;
  static constexpr float kCoverReveal = 0.4f;

  static GameUIController* Instance() { return InstanceSlot<GameUIController>::Get(); }
  // Screens narrower than the design shape (9:16) fit the interface to their width, others to
  // their height.
  static bool IsUIMatchWidth(eng::Vec2 screen);

  std::vector<eng::Ref<eng::CanvasScaler>> canvasScalers;
  eng::Ref<eng::Image> cover;  // takes presses while it blocks input
  eng::Ref<UIRateUs> rateUI;
  eng::Ref<UIButton> btnToggleUI;
  std::vector<eng::Ref<eng::GameObject>> uiToToggles;
  eng::AssetRef<eng::AudioClip> musicSfx;
  // The screens.
  eng::Ref<HomeScreen> homeScreen;
  eng::Ref<InGameBar> inGameBar;
  eng::Ref<EndScreen> endScreen;
  eng::Ref<CoinShopBadge> coinShopBadge;
  eng::Ref<LevelSelectorUI> levelSelectorUI;
  eng::Ref<LevelSpecialSelectorUI> specialSelectorUI;
  eng::Ref<UISpecialLevelOffer> specialOfferUI;

  bool isUION = true;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // ---- StageScreens -------------------------------------------------------------------------
  void SwitchStageUI(bool willFadeCover) override;
  void ShowInGameUI(int level) override;
  void PrepareInGameUI(int level) override;
  void ShowGameEnd(bool win) override;
  void ShowConfetti() override;
  void ClearResultScreen() override;
  void ShowLevelBreak(std::function<void()> callback, float duration, float delay, bool hideCover) override;
  void ShowRateUs(std::function<void()> onClose, std::function<void()> onRatePositive) override;
  void ShowLevelSelector() override;
  void HideLevelSelector() override;
  void ShowSpecialLevelSelector() override;
  void HideSpecialLevelSelector() override;
  void ShowHintControl() override;
  void ShowSpecialLevelOffer(const LevelAsset& level, std::function<void()> onClose) override;

  // ---- For levels, the shop and the controls -------------------------------------------------
  void ShowUILevel7(int level);
  void HideButtonInGameUI();
  void WatchAdsShowHint();
  void ShowRewardedHint();
  void ShowHint();
  void UpdateCoin(int previousValue, int value, float duration = 1.0f, std::function<void()> callback = {});
  void UpdateShopNoti();
  void ToggleSound(bool isOn);
  void ToggleUI();

 private:
  void RevealCover(float duration, float delay);
};

}  // namespace game
