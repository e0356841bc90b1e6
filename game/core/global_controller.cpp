/*
 * Keeps game-wide state in statics and sends advertisement requests to one of two networks. IsRu
 * picks the network for the banner, MREC and AOA calls: mediation when it is true, the direct one
 * otherwise. Interstitials and rewarded videos go through mediation in either case. A network
 * whose controller does not exist is passed over silently, and ForTesting stops the showing calls
 * before they reach a network.
 */
#include "game/core/global_controller.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/region.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"
#include "game/core/data_controller.h"
#include "game/core/pref_keys.h"
#include "game/services/ads/ad_networks.h"

namespace game {

ENG_REGISTER_COMPONENT(GlobalController);

// The region override and the forced test mode are not reset here; Boot sets both right after this
// call.
void GlobalController::ResetStatics() {
  CurrentLevelIndex = 0;
  CurrentLevelSpecialIndex = 0;
  CurrentLevelType = LevelType::Main;
  CurrentStage = StageScreen::None;
  ReplayingLevel = 0;
  ReplayCount = 0;
  StartSceneName = "Game";
  IsRated = false;
  IsTutDone = false;
  IsHapticOn = true;
  IsSoundOn = true;
  IsBgmOn = true;
  IsDailyShown = false;
  LoginDay = -1;
}

std::string GlobalController::Region() { return regionOverride_.empty() ? eng::DeviceRegion() : regionOverride_; }

void GlobalController::Reflect(eng::Fields& f) { f("ForTesting", ForTesting); }

void GlobalController::Awake() {
  InstanceSlot<GlobalController>::Register(this);
  // Forcing can only switch test mode on; a component whose own ForTesting field is set stays in
  // it regardless.
  ForTesting = ForTesting || forceTestMode_;
  StartSceneName = "Game";
  CurrentStage = StageScreen::Home;
}

void GlobalController::Start() {
  eng::log::Info("Country Code: {}", Region());
  // DataController fills Data in its own Awake, so the level is read here in Start, once the
  // record is loaded.
  if (DataController* data = DataController::Instance()) {
    if (data->Data.LevelIndex <= 0) data->Data.LevelIndex = 1;
    CurrentLevelIndex = data->Data.LevelIndex;
  }
}

void GlobalController::OnDestroy() {
  InstanceSlot<GlobalController>::Unregister(this);
}

void GlobalController::OnApplicationPause(bool paused) {
  // Only the return from a pause asks for an advertisement, and nothing waits for it to close.
  if (!paused) ShowAOA(nullptr);
}

void GlobalController::ShowBanner() {
  if (ForTesting) return;
  if (IsRu()) {
    if (auto* m = MediationAds::Get()) m->ShowBanner();
  } else if (auto* d = DirectAds::Get()) {
    d->LoadBannerAd(false);
  }
}

// Outside RU the direct network's banner is hidden too, so that it never stays over a popup.
void GlobalController::HideBanner() {
  // Unlike the showing calls, hiding has no test-mode check and is passed on either way.
  if (IsRu()) {
    if (auto* m = MediationAds::Get()) m->HideBanner();
  } else if (auto* d = DirectAds::Get()) {
    d->HideBanner();
  }
}

void GlobalController::ShowMREC() {
  if (ForTesting) return;
  if (IsRu()) {
    if (auto* m = MediationAds::Get()) m->ShowMREC();
  } else if (auto* d = DirectAds::Get()) {
    // This is the same loader ShowBanner uses, told apart by the flag: true here, false there.
    d->LoadBannerAd(true);
  }
}

void GlobalController::ShowInterstitial() {
  if (ForTesting) return;
  if (auto* m = MediationAds::Get()) m->ShowInter();
}

void GlobalController::ShowRewardedVideo(std::function<void()> callback, const std::string& placement) {
  if (ForTesting) {
    // In test mode the callback runs at once, before this method returns, so the reward is given
    // without a video.
    if (callback) callback();
    return;
  }
  if (auto* m = MediationAds::Get()) m->ShowRewarded(std::move(callback), placement);
}

bool GlobalController::ShowAOA(std::function<void()> onClose) {
  // In test mode, or with no controller, the result is false and onClose is not called, so the
  // caller has to carry on by itself.
  if (ForTesting) return false;
  if (IsRu()) {
    auto* m = MediationAds::Get();
    return m && m->ShowAOA(std::move(onClose));
  }
  auto* d = DirectAds::Get();
  return d && d->ShowAOAAdIfAvailable(std::move(onClose));
}

void GlobalController::RateGame() {
  IsRated = true;
  if (eng::PrefStore* prefs = GetEngine().GetPrefs()) prefs->SetInt(pref_key::kRateGame, 1);
  eng::StoreReview* review = storeReview_.get();
  // The callback holds a plain pointer to the object storeReview_ owns, so that object must live
  // until the answer arrives. IsRated is already true by then, whatever the answer.
  review->RequestReviewFlow([review](bool ok) {
    if (ok) review->LaunchReviewFlow();
  });
}

void GlobalController::ShowLeaderboard() {
  // No platform game service is signed in on this build, so there is no leaderboard to show.
}

}  // namespace game
