#include "game/ui/game_ui_controller.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/pref_keys.h"
#include "game/core/stage_controller.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/target_controller.h"
#include "game/presentation/sound_controller.h"
#include "game/services/ads/ad_placements.h"
#include "game/services/analytics/analytics_reporter.h"
#include "game/services/analytics/event_names.h"
#include "game/ui/layer_fades.h"
#include "game/ui/level_state.h"
#include "game/ui/shop_link.h"

namespace game {

ENG_REGISTER_COMPONENT(GameUIController);

namespace {
constexpr float kBarFadeOnEnd = 0.3f;
constexpr float kEndScreenFade = 0.2f;
constexpr float kVeilAlpha = 0.5f;
constexpr float kPanelStartScale = 0.8f;
constexpr float kCoinPop = 1.5f;
constexpr float kCoinPopUp = 0.05f;
constexpr float kCoinPopDown = 0.25f;
constexpr int kLevelWithOwnTitle = 50;

std::string LevelTitle(int level) { return "关卡 " + std::to_string(level); }

void SetActive(eng::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

bool GameUIController::IsUIMatchWidth(eng::Vec2 screen) {
  const eng::Vec2 design = GlobalController::FixedStageResolution;
  return screen.x / screen.y < design.x / design.y;
}

void GameUIController::Reflect(eng::Fields& f) {
  f("canvasScalers", canvasScalers);
  f("cover", cover);
  f("rateUI", rateUI);
  f("btnToggleUI", btnToggleUI);
  f("uiToToggles", uiToToggles);
  f("musicSfx", musicSfx);
  f("shopNoti", shopNoti);
  f("startUI", startUI);
  f("txtCoin", txtCoin);
  f("txtHomeLevel", txtHomeLevel);
  f("inGameUI", inGameUI);
  f("Top", Top);
  f("btnHint", btnHint);
  f("btnSeclectSpecialLevel", btnSeclectSpecialLevel);
  f("btnNextLevel", btnNextLevel);
  f("resultCover", resultCover);
  f("resultLabel", resultLabel);
  f("resultWin", resultWin);
  f("resultFail", resultFail);
  f("txtReward", txtReward);
  f("eVictory", eVictory);
  f("levelCurrent", levelCurrent);
  f("level7", level7);
}

void GameUIController::Awake() {
  instance_ = this;
  Screens::Register(this);
}

void GameUIController::OnDestroy() {
  Screens::Unregister(this);
  if (instance_ == this) instance_ = nullptr;
}

void GameUIController::Start() {
  const GlobalController* global = GlobalController::Instance();
  const bool testMode = global && global->ForTesting;
  isUION = !testMode;
  if (SoundController* sound = SoundController::Instance(); sound && musicSfx) {
    sound->PlayMusic(musicSfx.asset, true);
    // The music switch of the settings is remembered across launches, not only within one.
    if (!GlobalController::IsBgmOn) sound->Mute();
  }
  if (btnToggleUI) btnToggleUI->Object().SetActive(testMode);
  const float match = IsUIMatchWidth(GetEngine().ScreenSize()) ? 0.0f : 1.0f;
  for (const eng::Ref<eng::CanvasScaler>& scaler : canvasScalers)
    if (scaler) scaler->matchWidthOrHeight = match;
  if (cover) cover->Object().SetActive(true);
  if (const DataController* data = DataController::Instance(); data && txtCoin)
    txtCoin->text = std::to_string(data->Data.Coin);
  if (txtHomeLevel) txtHomeLevel->text = LevelTitle(GlobalController::CurrentLevelIndex);
  UpdateShopNoti();
}

// ---- Layers ---------------------------------------------------------------------------------

void GameUIController::SwitchStageUI(bool willFadeCover) {
  auto removeRings = [] {
    if (TargetController* targets = TargetController::Instance()) targets->DestroyCircle();
  };
  switch (GlobalController::CurrentStage) {
    case StageScreen::LevelSelector:
      removeRings();
      if (inGameUI) layers::Set(*inGameUI, 0, false);
      if (startUI) layers::Set(*startUI, 0, false);
      break;
    case StageScreen::InGame:
      ShowPerKindControls();
      if (LevelIsOver()) {
        if (inGameUI) {
          layers::SetInput(*inGameUI, false);
          layers::Fade(*inGameUI, 0, kBarFadeOnEnd);
        }
      } else {
        if (inGameUI) layers::Set(*inGameUI, 1, true);
        if (startUI) layers::Set(*startUI, 0, false);
      }
      break;
    case StageScreen::Home:
      removeRings();
      if (inGameUI) layers::Set(*inGameUI, 0, false);
      if (startUI) layers::Set(*startUI, 1, true);
      break;
    case StageScreen::None: break;
  }
  if (willFadeCover) RevealCover(kCoverReveal, 0);
  if (eVictory) eVictory->Stop();
  SetActive(resultLabel.Get(), false);
}

void GameUIController::ShowPerKindControls() {
  const bool special = GlobalController::CurrentLevelType == LevelType::Special;
  if (btnNextLevel) btnNextLevel->Object().SetActive(!special);
  if (btnSeclectSpecialLevel) btnSeclectSpecialLevel->Object().SetActive(!special);
  if (levelCurrent) levelCurrent->Object().SetActive(!special);
  if (special) {
    if (level7) level7->Object().SetActive(false);
    SetLevel7FrameActive(false);
    if (btnHint) SetActive(btnHint->Object().Parent(), true);
  }
}

void GameUIController::SetLevel7FrameActive(bool active) {
  if (level7) SetActive(level7->Object().Parent(), active);
}

// ---- The cover ------------------------------------------------------------------------------

void GameUIController::ShowLevelBreak(std::function<void()> callback, float duration, float delay, bool hideCover) {
  if (!cover) {
    if (callback) callback();
    return;
  }
  cover->Object().SetActive(true);
  cover->raycastTarget = true;
  eng::Ref<GameUIController> self(this);
  layers::Fade(*cover, 1, duration).OnComplete([self, callback = std::move(callback), duration, delay, hideCover] {
    if (!self) return;
    if (self->levelCurrent) self->levelCurrent->text.clear();
    if (hideCover) self->RevealCover(duration, delay);
    // The cover is still opaque here: whatever the callback changes happens out of sight.
    if (callback) callback();
  });
}

void GameUIController::RevealCover(float duration, float delay) {
  if (!cover) return;
  eng::Ref<eng::Image> image(cover.Get());
  layers::Fade(*cover, 0, duration).SetDelay(delay).OnComplete([image] {
    if (image) image->raycastTarget = false;
  });
}

// ---- The in-game bar ------------------------------------------------------------------------

void GameUIController::ShowInGameUI(int level) {
  SwitchStageUI(true);
  // Level 50 writes its own title.
  if (level == kLevelWithOwnTitle) return;
  if (levelCurrent) levelCurrent->text = LevelTitle(level);
  SetLevel7FrameActive(false);
}

void GameUIController::ShowUILevel7(int level) {
  if (levelCurrent) levelCurrent->text.clear();
  SetLevel7FrameActive(true);
  if (level7) {
    level7->Object().SetActive(true);
    level7->text = std::to_string(level);
  }
}

void GameUIController::HideButtonInGameUI() { SetActive(Top.Get(), false); }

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
  if (btnHint) SetActive(btnHint->Object().Parent(), false);
  const LevelController* levels = LevelController::Instance();
  if (!levels) return;
  if (auto* level = dynamic_cast<SingleLevelController*>(levels->Level.Get())) level->ShowHint();
}

// ---- The end screen -------------------------------------------------------------------------

void GameUIController::ShowGameEnd(bool win) {
  SetActive(resultLabel.Get(), true);
  if (resultCover) layers::Fade(*resultCover, kVeilAlpha, kEndScreenFade);
  if (inGameUI) {
    layers::SetInput(*inGameUI, false);
    layers::Fade(*inGameUI, 0, kEndScreenFade);
  }
  if (const StageController* stage = StageController::Instance(); stage && txtReward)
    txtReward->text = "+" + std::to_string(stage->earning);
  eng::CanvasGroup* panel = win ? resultWin.Get() : resultFail.Get();
  if (!panel) return;
  eng::Ref<eng::CanvasGroup> shown(panel);
  layers::Fade(*panel, 1, kEndScreenFade).OnComplete([shown] {
    if (shown) layers::SetInput(*shown, true);
  });
  eng::GameObject* object = &panel->Object();
  object->GetTransform().SetLocalScale({kPanelStartScale, kPanelStartScale, 1});
  GetEngine().GetTweens().Scale(object, {1, 1, 1}, kEndScreenFade).SetEase(eng::Ease::OutBack);
}

void GameUIController::ClearResultScreen() {
  if (resultCover) layers::Fade(*resultCover, 0, kEndScreenFade);
  if (eVictory) {
    eVictory->Stop();
    eVictory->Clear();
  }
}

void GameUIController::ShowConfetti() {
  if (eVictory) eVictory->Play();
}

void GameUIController::ShowRateUs(std::function<void()> onClose, std::function<void()> onRatePositive) {
  // A popup that cannot open must not hold up the way on.
  if (!rateUI || GlobalController::IsRated) {
    if (onClose) onClose();
    return;
  }
  rateUI->OnClose = std::move(onClose);
  rateUI->OnRatePositive = std::move(onRatePositive);
  rateUI->Show();
}

// ---- Selectors --------------------------------------------------------------------------------

void GameUIController::ShowLevelSelector() {
  if (GlobalController* global = GlobalController::Instance()) global->ShowMREC();
}

void GameUIController::HideLevelSelector() {
  GlobalController::CurrentStage = StageScreen::Home;
  eng::Ref<GameUIController> self(this);
  ShowLevelBreak([self] { if (self) self->SwitchStageUI(false); }, kCoverDuration, 0, true);
  if (GlobalController* global = GlobalController::Instance()) global->ShowBanner();
}

void GameUIController::ShowSpecialLevelSelector() {
  if (GlobalController* global = GlobalController::Instance()) global->ShowMREC();
}

void GameUIController::HideSpecialLevelSelector() {}

// ---- Coins, shop, settings ----------------------------------------------------------------------

void GameUIController::UpdateCoin(int previousValue, int value, float duration, std::function<void()> callback) {
  eng::Label* label = txtCoin.Get();
  if (!label) {
    if (callback) callback();
    return;
  }
  eng::Tweens& tweens = GetEngine().GetTweens();
  eng::GameObject* object = &label->Object();
  tweens.KillTweensOf(label);
  tweens.KillTweensOf(object);
  eng::Ref<eng::GameObject> popped(object);
  tweens.Scale(object, {kCoinPop, kCoinPop, 1}, kCoinPopUp).OnComplete([popped] {
    if (popped) popped->GetEngine().GetTweens().Scale(popped.Get(), {1, 1, 1}, kCoinPopDown);
  });
  tweens
      .Value(static_cast<float>(previousValue), static_cast<float>(value), duration,
             [label](float v) { label->text = std::to_string(std::lround(v)); }, label)
      .OnComplete([callback = std::move(callback)] {
        if (callback) callback();
      });
}

void GameUIController::UpdateShopNoti() {
  if (!shopNoti) return;
  const ShopLink* shop = Shop::Get();
  const DataController* data = DataController::Instance();
  shopNoti->SetActive(shop && data && HasNewShopItem(*shop, data->Data));
}

void GameUIController::ToggleSound(bool) {
  GlobalController::IsSoundOn = !GlobalController::IsSoundOn;
  if (SoundController* sound = SoundController::Instance()) {
    if (GlobalController::IsSoundOn) sound->Unmute();
    else sound->Mute();
  }
  if (eng::PrefStore* prefs = GetEngine().GetPrefs()) prefs->SetInt(pref_key::kIsSoundOn, GlobalController::IsSoundOn ? 1 : 0);
}

void GameUIController::ToggleUI() {
  isUION = !isUION;
  for (const eng::Ref<eng::GameObject>& node : uiToToggles) SetActive(node.Get(), isUION);
}

}  // namespace game
