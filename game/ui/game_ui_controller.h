#pragma once
// The interface over the stage: the home screen, the in-game bar, the end screen and the cover
// every transition fades through. It shows the layers that match CurrentStage, writes the level
// label, sells the hint for a rewarded video, counts the coin display, flags new shop items and
// opens the rating popup for the stage flow, whose screens it is while it lives.
#include <functional>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/fx/particle_system.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/stage_screens.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_rate_us.h"

namespace game {

class GameUIController : public eng::Component, public StageScreens {
  ENG_COMPONENT(GameUIController)
 public:
  static constexpr float kCoverDuration = 0.3f;
  static constexpr float kCoverReveal = 0.4f;

  static GameUIController* Instance() { return instance_; }
  // Screens narrower than the design shape (9:16) fit the interface to their width, others to
  // their height.
  static bool IsUIMatchWidth(eng::Vec2 screen);

  std::vector<eng::Ref<eng::CanvasScaler>> canvasScalers;
  eng::Ref<eng::Image> cover;  // takes presses while it blocks input
  eng::Ref<UIRateUs> rateUI;
  eng::Ref<UIButton> btnToggleUI;
  std::vector<eng::Ref<eng::GameObject>> uiToToggles;
  eng::AssetRef<eng::AudioClip> musicSfx;
  eng::Ref<eng::GameObject> shopNoti;
  eng::Ref<eng::CanvasGroup> startUI;
  eng::Ref<eng::Label> txtCoin;
  eng::Ref<eng::Label> txtHomeLevel;  // the level the home screen's play control starts
  eng::Ref<eng::CanvasGroup> inGameUI;
  eng::Ref<eng::GameObject> Top;
  eng::Ref<UIButton> btnHint;  // its parent is what hides and shows
  eng::Ref<UIButton> btnSeclectSpecialLevel;
  eng::Ref<UIButton> btnNextLevel;
  eng::Ref<eng::Image> resultCover;
  eng::Ref<eng::GameObject> resultLabel;
  eng::Ref<eng::CanvasGroup> resultWin;
  eng::Ref<eng::CanvasGroup> resultFail;
  eng::Ref<eng::Label> txtReward;  // the coins the win screen's next control pays
  eng::Ref<eng::ParticleSystem> eVictory;
  eng::Ref<eng::Label> levelCurrent;
  // Level 7's own title number, in the world so the level can drag it; its parent is its frame.
  eng::Ref<eng::TextRenderer> level7;

  bool isUION = true;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // ---- StageScreens -------------------------------------------------------------------------
  void SwitchStageUI(bool willFadeCover) override;
  void ShowInGameUI(int level) override;
  void ShowGameEnd(bool win) override;
  void ShowConfetti() override;
  void ClearResultScreen() override;
  void ShowLevelBreak(std::function<void()> callback, float duration, float delay, bool hideCover) override;
  void ShowRateUs(std::function<void()> onClose, std::function<void()> onRatePositive) override;
  void ShowLevelSelector() override;
  void HideLevelSelector() override;
  void ShowSpecialLevelSelector() override;
  void HideSpecialLevelSelector() override;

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
  void ShowPerKindControls();
  void RevealCover(float duration, float delay);
  void SetLevel7FrameActive(bool active);

  static inline GameUIController* instance_ = nullptr;
};

}  // namespace game
