/*
 * Turns CurrentStage into visible layers: SwitchStageUI reads it, so a caller sets the stage
 * first, as HideLevelSelector does. Transitions go through ShowLevelBreak, which fades the cover
 * in, runs the caller's change behind it and, if asked, starts RevealCover to fade it out again. A
 * missing screen is skipped, but a continuation that was waiting on a missing cover, popup or coin
 * badge runs at once, so the flow goes on. Callbacks that run after a fade or a video hold a Ref
 * and test it before use.
 */
#include "game/ui/game_ui_controller.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/pref_keys.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/target_controller.h"
#include "game/presentation/sound_controller.h"
#include "game/services/ads/ad_placements.h"
#include "game/services/analytics/analytics_reporter.h"
#include "game/services/analytics/event_names.h"
#include "game/ui/layer_fades.h"
#include "game/ui/level_state.h"

namespace game {

ENG_REGISTER_COMPONENT(GameUIController);

namespace {
// Used when the stage switches to InGame with the level already over. ShowGameEnd fades the bar
// with EndScreen::kFade instead.
constexpr float kBarFadeOnEnd = 0.3f;

void SetActive(eng::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

bool GameUIController::IsUIMatchWidth(eng::Vec2 screen) {
  const eng::Vec2 design = GlobalController::FixedStageResolution;
  // With a 9:16 design (0.5625), a 1080x2400 screen gives 0.45 and matches width, while a 3:4
  // tablet gives 0.75 and matches height. An equal ratio counts as height.
  return screen.x / screen.y < design.x / design.y;
}

void GameUIController::Reflect(eng::Fields& f) {
  f("canvasScalers", canvasScalers);
  f("cover", cover);
  f("rateUI", rateUI);
  f("btnToggleUI", btnToggleUI);
  f("uiToToggles", uiToToggles);
  f("musicSfx", musicSfx);
  f("homeScreen", homeScreen);
  f("inGameBar", inGameBar);
  f("endScreen", endScreen);
  f("coinShopBadge", coinShopBadge);
  f("levelSelectorUI", levelSelectorUI);
  f("specialSelectorUI", specialSelectorUI);
  f("specialOfferUI", specialOfferUI);
}

void GameUIController::Awake() {
  // The controller registers twice: as itself for Instance(), and as the StageScreens that the
  // stage flow calls. OnDestroy undoes both in reverse order.
  InstanceSlot<GameUIController>::Register(this);
  Screens::Register(this);
}

void GameUIController::OnDestroy() {
  Screens::Unregister(this);
  InstanceSlot<GameUIController>::Unregister(this);
}

void GameUIController::Start() {
  const GlobalController* global = GlobalController::Instance();
  const bool testMode = global && global->ForTesting;
  // Only the flag is set here. The nodes in uiToToggles keep their state until ToggleUI, whose
  // first call in test mode turns them on.
  isUION = !testMode;
  if (SoundController* sound = SoundController::Instance(); sound && musicSfx) {
    sound->PlayMusic(musicSfx.asset, true);
    // The music switch of the settings is remembered across launches, not only within one.
    if (!GlobalController::IsBgmOn) sound->Mute();
  }
  if (btnToggleUI) btnToggleUI->Object().SetActive(testMode);
  // 0 follows the screen's width and 1 its height. It is worked out once here, from the screen
  // size at start.
  const float match = IsUIMatchWidth(GetEngine().ScreenSize()) ? 0.0f : 1.0f;
  for (const eng::Ref<eng::CanvasScaler>& scaler : canvasScalers)
    if (scaler) scaler->matchWidthOrHeight = match;
  if (cover) cover->Object().SetActive(true);
  if (coinShopBadge) coinShopBadge->ShowSavedCoins();
  if (homeScreen) homeScreen->ShowLevel(GlobalController::CurrentLevelIndex);
  UpdateShopNoti();
}

// ---- Layers ---------------------------------------------------------------------------------

void GameUIController::SwitchStageUI(bool willFadeCover) {
  // Leaving the level for home or the level selector removes the target circles. The InGame case
  // keeps them.
  auto removeRings = [] {
    if (TargetController* targets = TargetController::Instance()) targets->DestroyCircle();
  };
  switch (GlobalController::CurrentStage) {
    case StageScreen::LevelSelector:
      removeRings();
      if (inGameBar) inGameBar->Hide();
      if (homeScreen) homeScreen->Hide();
      break;
    case StageScreen::InGame:
      if (inGameBar) inGameBar->ShowControlsFor(GlobalController::CurrentLevelType);
      // InGame can be set while the level is already over. The bar then fades away instead of
      // showing, and the home layer is left as it is.
      if (LevelIsOver()) {
        if (inGameBar) inGameBar->FadeOut(kBarFadeOnEnd);
      } else {
        if (inGameBar) inGameBar->Show();
        if (homeScreen) homeScreen->Hide();
      }
      break;
    case StageScreen::Home:
      removeRings();
      if (inGameBar) inGameBar->Hide();
      if (homeScreen) {
        homeScreen->Show();
        // Home is also reached without a reload (from a selector): name the level play starts now.
        homeScreen->ShowLevel(GlobalController::CurrentLevelIndex);
      }
      break;
    case StageScreen::None: break;
  }
  // Pass false when a ShowLevelBreak is already revealing the cover: a second reveal would replace
  // the one running, along with its duration and delay.
  if (willFadeCover) RevealCover(kCoverReveal, 0);
  // Runs for every stage, None included, so no result panel outlives a switch.
  if (endScreen) endScreen->Hide();
}

// ---- The cover ------------------------------------------------------------------------------

void GameUIController::ShowLevelBreak(std::function<void()> callback, float duration, float delay, bool hideCover) {
  // Without a cover there is nothing to wait for: the callback runs inside this call, and duration
  // and delay are ignored.
  if (!cover) {
    if (callback) callback();
    return;
  }
  cover->Object().SetActive(true);
  // Presses are blocked from the start of the fade, before the cover is opaque. With hideCover
  // false they stay blocked until something calls RevealCover, such as SwitchStageUI(true).
  cover->raycastTarget = true;
  eng::Ref<GameUIController> self(this);
  layers::Fade(*cover, 1, duration).OnComplete([self, callback = std::move(callback), duration, delay, hideCover] {
    // If the controller is gone when the fade ends, nothing below runs, the callback included.
    if (!self) return;
    // The old title is cleared before the callback, so a title that the callback writes is kept.
    if (self->inGameBar) self->inGameBar->ClearTitle();
    // The delay holds the cover opaque before the reveal; it does not postpone the callback. With
    // 0.3 s and no delay, as HideLevelSelector asks, the whole break takes 0.6 s. Because the
    // reveal starts first, a callback that fades the cover again replaces it.
    if (hideCover) self->RevealCover(duration, delay);
    // The cover is still opaque here: whatever the callback changes happens out of sight.
    if (callback) callback();
  });
}

void GameUIController::RevealCover(float duration, float delay) {
  if (!cover) return;
  eng::Ref<eng::Image> image(cover.Get());
  // The cover goes on taking presses through the delay and the fade, and lets them through only
  // once it is fully clear.
  layers::Fade(*cover, 0, duration).SetDelay(delay).OnComplete([image] {
    if (image) image->raycastTarget = false;
  });
}

// ---- The in-game bar ------------------------------------------------------------------------

void GameUIController::PrepareInGameUI(int level) {
  if (inGameBar) inGameBar->PrepareTitle(level);
}

void GameUIController::ShowInGameUI(int level) {
  // The switch comes first because it sets which controls the level type has; the title is then
  // written into the bar. CurrentStage must already be InGame for the bar to show.
  SwitchStageUI(true);
  if (inGameBar) inGameBar->ShowTitle(level);
}

void GameUIController::ShowUILevel7(int level) {
  if (inGameBar) inGameBar->ShowLevel7Title(level);
}

void GameUIController::HideButtonInGameUI() {
  if (inGameBar) inGameBar->HideButtons();
}

void GameUIController::WatchAdsShowHint() {
  eng::Ref<GameUIController> self(this);
  if (GlobalController* global = GlobalController::Instance())
    global->ShowRewardedVideo([self] { if (self) self->ShowRewardedHint(); }, ad_placement::kHint);
}

void GameUIController::ShowRewardedHint() {
  ShowHint();
  if (AnalyticsReporter* analytics = Analytics::Get())
    analytics->LogCustomEvent(event_name::HintLevel(GlobalController::CurrentLevelIndex), "", "");
}

void GameUIController::ShowHint() {
  // The control goes away before the level is looked up, so it is hidden even when no level is
  // loaded or the level is not a SingleLevelController.
  if (inGameBar) inGameBar->HideHintControl();
  const LevelController* levels = LevelController::Instance();
  if (!levels) return;
  if (auto* level = dynamic_cast<SingleLevelController*>(levels->Level.Get())) level->ShowHint();
}

// ---- The end screen -------------------------------------------------------------------------

void GameUIController::ShowGameEnd(bool win) {
  // The bar fades out over the same 0.2 s as the panel fades in, and stops taking input at once.
  if (inGameBar) inGameBar->FadeOut(EndScreen::kFade);
  if (endScreen) endScreen->Show(win);
}

void GameUIController::ClearResultScreen() {
  if (endScreen) endScreen->Clear();
}

void GameUIController::ShowConfetti() {
  if (endScreen) endScreen->PlayConfetti();
}

void GameUIController::ShowRateUs(std::function<void()> onClose, std::function<void()> onRatePositive) {
  // A popup that cannot open must not hold up the way on.
  if (!rateUI || GlobalController::IsRated) {
    if (onClose) onClose();
    return;
  }
  // Both callbacks are stored before the popup opens, replacing those of an earlier showing.
  rateUI->OnClose = std::move(onClose);
  rateUI->OnRatePositive = std::move(onRatePositive);
  rateUI->Show();
}

// ---- Selectors --------------------------------------------------------------------------------

void GameUIController::ShowLevelSelector() {
  if (levelSelectorUI) levelSelectorUI->Show();
  if (GlobalController* global = GlobalController::Instance()) global->ShowMREC();
}

void GameUIController::HideLevelSelector() {
  // The stage changes now, but the screens follow only when the cover is opaque and SwitchStageUI
  // reads it.
  GlobalController::CurrentStage = StageScreen::Home;
  // As leaving a level for home does, leaving for home from the selector ends a replay.
  GlobalController::ReplayingLevel = 0;
  eng::Ref<GameUIController> self(this);
  ShowLevelBreak(
      [self] {
        if (!self) return;
        if (self->levelSelectorUI) self->levelSelectorUI->Hide();
        self->SwitchStageUI(false);
      },
      kCoverDuration, 0, true);
  // The banner is asked for straight away, without waiting for the cover.
  if (GlobalController* global = GlobalController::Instance()) global->ShowBanner();
}

void GameUIController::ShowSpecialLevelSelector() {
  if (specialSelectorUI) specialSelectorUI->Show();
  if (GlobalController* global = GlobalController::Instance()) global->ShowMREC();
}

void GameUIController::HideSpecialLevelSelector() {
  if (specialSelectorUI) specialSelectorUI->Hide();
}

void GameUIController::ShowHintControl() {
  if (inGameBar) inGameBar->ShowHintControl();
}

void GameUIController::ShowSpecialLevelOffer(const LevelAsset& level, std::function<void()> onClose) {
  // An offer that cannot open must not hold up the way on.
  if (!specialOfferUI) {
    if (onClose) onClose();
    return;
  }
  specialOfferUI->OnClose = std::move(onClose);
  specialOfferUI->Show(level);
}

// ---- Coins, shop, settings ----------------------------------------------------------------------

void GameUIController::UpdateCoin(int previousValue, int value, float duration, std::function<void()> callback) {
  if (!coinShopBadge) {
    if (callback) callback();
    return;
  }
  coinShopBadge->UpdateCoin(previousValue, value, duration, std::move(callback));
}

void GameUIController::UpdateShopNoti() {
  if (coinShopBadge) coinShopBadge->UpdateShopNoti();
}

void GameUIController::ToggleSound(bool) {
  GlobalController::IsSoundOn = !GlobalController::IsSoundOn;
  if (SoundController* sound = SoundController::Instance()) {
    if (GlobalController::IsSoundOn) sound->Unmute();
    else sound->Mute();
  }
  // The new state is saved as 1 or 0 even when there is no sound controller to apply it to.
  if (eng::PrefStore* prefs = GetEngine().GetPrefs()) prefs->SetInt(pref_key::kIsSoundOn, GlobalController::IsSoundOn ? 1 : 0);
}

void GameUIController::ToggleUI() {
  isUION = !isUION;
  for (const eng::Ref<eng::GameObject>& node : uiToToggles) SetActive(node.Get(), isUION);
}

}  // namespace game
