/*
 * Takes the offer from opening to closing on three flags: shown_ holds from Show until the
 * fade-out has ended, closing_ from Close until the next Show, and requesting_ for a short rest
 * after a video is asked for. Both controls end in Close, which calls OnClose as its last step;
 * the accept control gets there through the reward callback, which sets the level type first.
 * Timers, fades and the video finish later, so their callbacks hold a Ref to the popup and test it
 * before touching anything.
 */
#include "game/ui/ui_special_level_offer.h"

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"
#include "game/services/ads/ad_placements.h"
#include "game/services/ads/native_ads.h"
#include "game/services/analytics/analytics_reporter.h"
#include "game/services/analytics/event_names.h"
#include "game/ui/layer_fades.h"

namespace game {

ENG_REGISTER_COMPONENT(UISpecialLevelOffer);

namespace {
// Invoke and both CancelInvoke calls must use this same name, or the rest timer would outlive the
// opening it belongs to.
constexpr char kRequestRestCall[] = "RequestRest";
}  // namespace

void UISpecialLevelOffer::Reflect(eng::Fields& f) {
  f("content", content);
  f("canvas", canvas);
  f("nao", nao);
  f("levelAvatar", levelAvatar);
  f("btnPlay", btnPlay);
  f("btnSkip", btnSkip);
}

void UISpecialLevelOffer::Awake() {
  eng::Ref<UISpecialLevelOffer> self(this);
  if (btnPlay) btnPlay->onPress.AddListener([self] { if (self) self->WatchAdsPlay(); });
  if (btnSkip) {
    btnSkip->onPress.AddListener([self] { if (self) self->Skip(); });
    btnSkip->Object().SetActive(false);
  }
}

// Stops asking as soon as nao holds an advertisement, so a filled slot is not parsed again on each
// frame.
void UISpecialLevelOffer::Update() {
  // The advertisement may arrive while the popup is up.
  if (!shown_ || !nao || nao->HasAd()) return;
  if (NativeAdFeed* feed = NativeAds::Get(); feed && feed->HasNativeAd(native_slot::kSpecialPopup)) FillNative();
}

void UISpecialLevelOffer::FillNative() {
  if (!nao) return;
  if (NativeAdFeed* feed = NativeAds::Get()) feed->ParseNativeAdToSlot(native_slot::kSpecialPopup, *nao);
  else nao->Parse(nullptr);
}

void UISpecialLevelOffer::Show(const LevelAsset& level) {
  shown_ = true;
  closing_ = false;
  requesting_ = false;
  CancelInvoke(kRequestRestCall);
  if (levelAvatar && level.Avatar) levelAvatar->sprite = level.Avatar;
  if (level.Avatar) GetEngine().GetAssets().AboutToShow(*level.Avatar.asset);  // its picture starts on a worker
  Object().SetActive(true);
  if (eng::GameObject* panel = content.Get()) {
    eng::Tweens& tweens = GetEngine().GetTweens();
    // A zoom still running from an earlier opening would pull the scale against the new one, which
    // goes from 0.6 to 1 in 0.2 s.
    tweens.KillTweensOf(panel);
    panel->GetTransform().SetLocalScale({kZoomFrom, kZoomFrom, 1});
    tweens.Scale(panel, {1, 1, 1}, kFade);
  }
  if (eng::CanvasGroup* group = canvas.Get()) {
    eng::Ref<eng::CanvasGroup> target(group);
    eng::Ref<UISpecialLevelOffer> self(this);
    layers::Fade(*group, 1, kFade).OnComplete([target, self] {
      // Close may have run during the fade-in and switched input off; without the test of closing_
      // this late callback would switch it on again.
      if (target && self && !self->closing_) layers::SetInput(*target, true);
    });
  }
  FillNative();
  StartCoroutine(ShowSkipButton(kSkipAfter));
  // The end screen's rectangle would cover the skip control: the banner takes its place, and the
  // popup keeps above it.
  if (GlobalController* global = GlobalController::Instance()) global->ShowBanner();
}

eng::Co UISpecialLevelOffer::ShowSkipButton(float time) {
  co_await eng::Wait(time);
  if (btnSkip) btnSkip->Object().SetActive(true);
}

void UISpecialLevelOffer::WatchAdsPlay() {
  if (!shown_ || closing_ || requesting_) return;
  requesting_ = true;
  eng::Ref<UISpecialLevelOffer> self(this);
  // When no reward comes, this timer is what frees the accept control while the popup stays open;
  // otherwise requesting_ is cleared in Show and Close alone.
  Invoke(kRequestRestCall, [self] { if (self) self->requesting_ = false; }, kRequestRest);
  const int special = GlobalController::CurrentLevelSpecialIndex;
  // Logged before the video is asked for: a test-mode reward runs inside the request.
  if (AnalyticsReporter* analytics = Analytics::Get())
    analytics->LogCustomEvent(event_name::SpecialLevelPlay(special), event_param::kLevel, event_name::Nnn(special));
  if (GlobalController* global = GlobalController::Instance())
    global->ShowRewardedVideo([self] { if (self) self->PlaySpecialLevel(); }, ad_placement::kSpecial);
}

void UISpecialLevelOffer::PlaySpecialLevel() {
  // A reward that comes after the offer was skipped has nothing left to pay for.
  if (!shown_ || closing_) return;
  if (StageController* stage = StageController::Instance()) stage->showingInter = false;
  const int special = GlobalController::CurrentLevelSpecialIndex;
  if (AnalyticsReporter* analytics = Analytics::Get())
    analytics->LogCustomEvent(event_name::SpecialLevelRewarded(special), event_param::kLevel, event_name::Nnn(special));
  // Set before Close, because without a canvas Close calls OnClose at once, and OnClose must
  // already find the special type.
  GlobalController::CurrentLevelType = LevelType::Special;
  Close();
}

void UISpecialLevelOffer::Skip() {
  if (!shown_ || closing_) return;
  Close();
}

void UISpecialLevelOffer::Close() {
  // Raised before the fade, so a second press or a late reward during those 0.2 s is turned away.
  closing_ = true;
  CancelInvoke(kRequestRestCall);
  requesting_ = false;
  eng::Ref<UISpecialLevelOffer> self(this);
  auto finish = [self] {
    if (!self) return;
    self->shown_ = false;
    self->Object().SetActive(false);
    // Called from a copy, so the handler may replace or clear OnClose while it runs. The flags and
    // the object are already settled by then, and an unset handler is skipped.
    if (std::function<void()> next = self->OnClose) next();
  };
  // With no group to fade there is nothing to wait for: the popup closes, and OnClose runs, inside
  // this call.
  if (!canvas) {
    finish();
    return;
  }
  layers::SetInput(*canvas, false);
  layers::Fade(*canvas, 0, kFade).OnComplete(finish);
}

}  // namespace game
