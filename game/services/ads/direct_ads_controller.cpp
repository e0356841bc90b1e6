/*
 * Runs the banner, app-open, standby interstitial and native formats over the one SDK found in
 * DirectSdkSlot. Start subscribes to banner events and initialises that SDK; its completion
 * callback sets initialized_, without which MayRequest refuses every load, and then starts the
 * first loads. App-open, interstitial and native loads each mark themselves in flight, so a
 * repeated request does not start a second one. Results arrive in callbacks that first check the
 * controller still exists, and a full-screen advertisement's events count only while it is the one
 * held. Native advertisements leave either through Update, which hands the in-game one to the
 * registered object, or through the Parse methods when a screen asks.
 */
#include "game/services/ads/direct_ads_controller.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"
#include "game/core/global_controller.h"
#include "game/core/pref_keys.h"
#include "game/services/ads/ad_placements.h"
#include "game/services/ads/mediation_ads_controller.h"
#include "game/services/analytics/analytics_reporter.h"

namespace game {

ENG_REGISTER_COMPONENT(DirectAdsController);

// A row of the slot table. The advertisement is named by a pointer to member, so one shared table
// serves whichever controller applies it with this->*.
struct DirectAdsController::NativeSlot {
  const char* name;
  NativeAd DirectAdsController::*ad;
  const char* requestLine;
  const char* loadedLine;
};

namespace {

using Slot = DirectAdsController;

// Without a GlobalController the answer is false, so advertisements are not held back when none
// exists.
bool InTestMode() {
  const GlobalController* global = GlobalController::Instance();
  return global && global->ForTesting;
}

// The four native slots: where each keeps its advertisement and what its log lines say.
const std::array<DirectAdsController::NativeSlot, 4>& NativeSlots() {
  // The RequestNativeAd methods pick their row by index, so the order matters: 0 in-game, 1 level
  // selector, 2 special popup, 3 special selector. The table is static, so pointers to its rows
  // stay valid after SlotNamed returns them.
  static const std::array<DirectAdsController::NativeSlot, 4> slots = {{
      {native_slot::kInGame, &Slot::nativeAd, "Request native ad", "Native ad loaded."},
      {native_slot::kLevelSelector, &Slot::nativeAdForLevelSelector, "Request native ad for level selector",
       "Native ad loaded for level selector."},
      {native_slot::kSpecialPopup, &Slot::nativeAdForSpecialLevelPopup, "Request native ad for special level",
       "Native ad loaded for special level."},
      {native_slot::kSpecialSelector, &Slot::nativeAdForSpecialLevelSelector,
       "Request native ad for special level selector", "Native ad loaded for special level selector."},
  }};
  return slots;
}
}  // namespace

// Only configuration is listed; loaded advertisements and showing flags are run-time state and
// stay out.
void DirectAdsController::Reflect(eng::Fields& f) {
  f("app_id", app_id)("aoa_unit_id", aoa_unit_id)("collap_ad_unit_id", collap_ad_unit_id);
  f("inter_unit_id", inter_unit_id)("native_unit_id", native_unit_id);
  f("OverrideAOARemoteSetting", OverrideAOARemoteSetting)("adHiddenDelay", adHiddenDelay);
}

// Stand-ins put in the slots before the game started (a test's recording network) keep them.
void DirectAdsController::OnSingletonAwake() {
  if (!DirectAds::Get()) DirectAds::Register(this);
  if (!NativeAds::Get()) NativeAds::Register(this);
}

void DirectAdsController::OnDestroy() {
  DirectAds::Unregister(this);
  NativeAds::Unregister(this);
  Singleton::OnDestroy();
}

eng::ads::DirectSdk* DirectAdsController::Sdk() const { return DirectSdkSlot::Get(); }

// Consent is read again at each call, so a change in the player's answer takes effect at the next
// request without a restart.
bool DirectAdsController::MayRequest() const {
  const eng::ads::DirectSdk* sdk = Sdk();
  return sdk && initialized_ && !InTestMode() && sdk->CanRequestAds();
}

// ---- Start-up ---------------------------------------------------------------------------------

DirectAdsController::Clock::time_point DirectAdsController::Now() const {
  return clock ? clock() : GetEngine().WallNow();
}

void DirectAdsController::Start() {
  // A duplicate controller stops here, so it neither subscribes to the network nor initialises it
  // a second time.
  if (Instance() != this) return;
  AOAEnable = !GlobalController::IsRu();
  eng::PrefStore* prefs = GetEngine().GetPrefs();
  // The value already in the field is the fallback when nothing has been stored yet.
  if (prefs) CollapAdsLevels = prefs->GetInt(pref_key::kCollapAdsLevels, CollapAdsLevels);
  if (AnalyticsReporter* analytics = Analytics::Get()) {
    // The listener can outlive this component, so it holds a Ref that it tests before use; a bare
    // this could dangle.
    eng::Ref<DirectAdsController> self(this);
    analytics->AddAdTuningListener([self](const AdTuning& tuning) {
      if (!self || !tuning.collapAdsLevels) return;
      self->CollapAdsLevels = *tuning.collapAdsLevels;
      // Storing the tuned value lets the next launch start from it before any tuning arrives.
      if (eng::PrefStore* store = self->GetEngine().GetPrefs()) store->SetInt(pref_key::kCollapAdsLevels, self->CollapAdsLevels);
    });
  }
  eng::ads::DirectSdk* sdk = Sdk();
  // Leaving here keeps initialized_ false, and later requests are refused by MayRequest instead of
  // reaching a null SDK.
  if (!sdk) {
    eng::log::Info("Direct ads: no advertisement network on this device");
    return;
  }
  eng::log::Info("Direct ads: initialising the network");
  eng::Ref<DirectAdsController> self(this);
  sdk->bannerLoaded.Add([self](eng::ads::BannerViewId view) {
    if (self) self->OnBannerLoaded(view);
  });
  sdk->bannerLoadFailed.Add([self](eng::ads::BannerViewId view, const eng::ads::AdError& error) {
    if (self) self->OnBannerLoadFailed(view, error);
  });
  sdk->Initialize([self] {
    if (self) self->OnInitialized();
  });
}

void DirectAdsController::OnInitialized() {
  eng::log::Info("Direct ads initialised; app-open ads {}", AOAEnable ? "enabled" : "disabled");
  // Set before the loads below, because each of them goes through MayRequest. It also stays set
  // when consent is lacking, so requests made after consent is given can succeed.
  initialized_ = true;
  if (!Sdk()->CanRequestAds()) {
    eng::log::Info("Direct ads: no consent in the GDPR geography, so no advertisement is asked for");
    return;
  }
  if (AOAEnable) LoadAOA();
  LoadInterstitialAd();
  RequestNativeAd();
  RequestNativeAdForLevelSelector();
  RequestNativeAdForSpecialLevelPopup();
  RequestNativeAdForSpecialLevelSelector();
}

// ---- Banner -----------------------------------------------------------------------------------

// One view at a time: a new request replaces the banner on screen, so views never pile up over
// the screens.
void DirectAdsController::LoadBannerAd(bool isCollapsible) {
  if (!MayRequest()) return;
  eng::ads::DirectSdk* sdk = Sdk();
  // The old view is destroyed only once the request is known to be allowed; a refused request
  // leaves the current banner as it is.
  if (bannerView_) sdk->DestroyBannerView(bannerView_);
  bannerView_ = sdk->CreateBannerView(collap_ad_unit_id);
  // Recorded before the load starts, since the load's callbacks read it to decide whether to log.
  bannerCollapsible_ = isCollapsible;
  eng::ads::AdRequest request;
  if (isCollapsible) {
    eng::log::Info("Loading Collap Ad");
    request.extras["collapsible"] = "bottom";
  }
  sdk->LoadBannerView(bannerView_, request);
}

void DirectAdsController::HideBanner() {
  // The view id is kept, so the next LoadBannerAd can still destroy the hidden view.
  if (eng::ads::DirectSdk* sdk = Sdk(); sdk && bannerView_) sdk->HideBannerView(bannerView_);
}

void DirectAdsController::OnBannerLoaded(eng::ads::BannerViewId view) {
  // The id check drops late events of a view that has since been replaced; plain banners are not
  // logged.
  if (view == bannerView_ && bannerCollapsible_) eng::log::Info("LoadBannerAd Success");
}

void DirectAdsController::OnBannerLoadFailed(eng::ads::BannerViewId view, const eng::ads::AdError& error) {
  if (view == bannerView_ && bannerCollapsible_) eng::log::Error("LoadBannerAd Failed: " + error.message);
}

// ---- App-open ---------------------------------------------------------------------------------

void DirectAdsController::LoadAOA() {
  if (!MayRequest() || aoaLoading_) return;
  eng::log::Info("Loading the app open ad.");
  // Set before the call to the SDK: if the callback ran inside that call, setting it afterwards
  // would leave the flag stuck and block later loads.
  aoaLoading_ = true;
  eng::Ref<DirectAdsController> self(this);
  Sdk()->LoadAppOpenAd(aoa_unit_id, {}, [self](std::shared_ptr<eng::ads::DirectFullscreenAd> ad,
                                                std::optional<eng::ads::AdError> error) {
    if (self) self->OnAoaLoaded(std::move(ad), std::move(error));
  });
}

void DirectAdsController::OnAoaLoaded(std::shared_ptr<eng::ads::DirectFullscreenAd> ad,
                                      std::optional<eng::ads::AdError> error) {
  // Cleared on success and failure alike, otherwise one failed load would block all later ones.
  aoaLoading_ = false;
  if (error || !ad) {
    eng::log::Error("Failed to load the AOA. (reason: {})", error ? error->message : "no advertisement");
    return;
  }
  eng::log::Info("App open ad loaded with response : " + ad->ResponseInfo());
  aoaAd = std::move(ad);
  // The age is counted from the load's completion, not from the request for it.
  loadTime = Now();
}

bool DirectAdsController::ShowAOAAdIfAvailable(std::function<void()> onClose) {
  if (InTestMode() || isShowingAOAAd || !AOAEnable) return false;
  // No app-open advertisement while a full-screen one of either network shows or has just closed.
  const MediationAdsController* mediation = MediationAdsController::Instance();
  if ((mediation && (mediation->isInterShowing || mediation->isRewardShowing)) || isInterShowing) return false;
  // The limit itself counts as expired: an advertisement loaded at 10:00 can be shown at 13:59 but
  // is dropped at 14:00.
  if (aoaAd && Now() - loadTime >= kAoaMaxAge) {
    eng::log::Info("The app open ad loaded {} h ago has expired", kAoaMaxAge.count());
    aoaAd->Destroy();
    aoaAd.reset();
  }
  if (!aoaAd) {
    // A load that failed, or an advertisement that expired, is replaced at the request that wants it.
    LoadAOA();
    return false;
  }
  // Kept until the advertisement closes. If showing fails it is discarded without being called, so
  // a caller that got true cannot count on it running.
  onAOADismissed = std::move(onClose);
  eng::Ref<DirectAdsController> self(this);
  std::weak_ptr<eng::ads::DirectFullscreenAd> weak = aoaAd;
  // The weak pointer keeps the advertisement's own handlers from holding it alive. The expired
  // test is needed because an expired pointer locks to null, which would compare equal to an empty
  // aoaAd and make a stale event look current.
  auto current = [self, weak] { return self && !weak.expired() && self->aoaAd == weak.lock(); };
  aoaAd->closed.Add([self, current] {
    if (!current()) return;
    eng::log::Info("Closed app open ad");
    self->aoaAd.reset();
    self->isShowingAOAAd = false;
    self->LoadAOA();
    // The callback is moved out and run last, when the flag is clear and the next load has been
    // requested, so it may itself ask for another app-open advertisement without its new callback
    // being wiped.
    if (std::function<void()> close = std::exchange(self->onAOADismissed, nullptr)) close();
  });
  aoaAd->failedToShow.Add([self, current](const eng::ads::AdError& error) {
    if (!current()) return;
    eng::log::Error("Failed to present the ad (reason: {})", error.message);
    self->aoaAd.reset();
    self->isShowingAOAAd = false;
    self->onAOADismissed = nullptr;
    self->LoadAOA();
  });
  aoaAd->opened.Add([self, current] {
    if (!current()) return;
    eng::log::Info("Displayed app open ad");
    self->isShowingAOAAd = true;
  });
  aoaAd->impressionRecorded.Add([current] {
    if (current()) eng::log::Info("Recorded ad impression");
  });
  aoaAd->paid.Add([current](const eng::ads::AdValue& value) {
    if (current()) eng::log::Info("Received paid event. (currency: {}, value: {}", value.currencyCode, value.value);
  });
  // Raised before Show, not just in the opened event, so a second request in between is turned
  // down and a failure reported from within Show can still lower it.
  isShowingAOAAd = true;
  aoaAd->Show();
  return true;
}

// ---- Standby interstitial ---------------------------------------------------------------------

void DirectAdsController::LoadInterstitialAd() {
  // The held advertisement is given up even when the request below is refused, so after this call
  // the slot is empty until a load succeeds.
  if (_interstitialAd) {
    _interstitialAd->Destroy();
    _interstitialAd.reset();
  }
  if (!MayRequest() || interLoading_) return;
  eng::log::Info("Loading the interstitial ad.");
  interLoading_ = true;
  eng::Ref<DirectAdsController> self(this);
  Sdk()->LoadInterstitialAd(inter_unit_id, {}, [self](std::shared_ptr<eng::ads::DirectFullscreenAd> ad,
                                                       std::optional<eng::ads::AdError> error) {
    if (self) self->OnInterstitialLoaded(std::move(ad), std::move(error));
  });
}

void DirectAdsController::OnInterstitialLoaded(std::shared_ptr<eng::ads::DirectFullscreenAd> ad,
                                               std::optional<eng::ads::AdError> error) {
  interLoading_ = false;
  if (error || !ad) {
    eng::log::Error("interstitial ad failed to load an ad with error : " + (error ? error->message : std::string("no ad")));
    return;
  }
  eng::log::Info("Interstitial ad loaded with response : " + ad->ResponseInfo());
  _interstitialAd = ad;
  eng::Ref<DirectAdsController> self(this);
  std::weak_ptr<eng::ads::DirectFullscreenAd> weak = ad;
  // Same test as for app-open advertisements: events from an interstitial that was replaced or
  // released are ignored.
  auto current = [self, weak] { return self && !weak.expired() && self->_interstitialAd == weak.lock(); };
  ad->paid.Add([current](const eng::ads::AdValue& value) {
    if (current()) eng::log::Info("Interstitial ad paid {} {}.", value.value, value.currencyCode);
  });
  ad->impressionRecorded.Add([current] {
    if (current()) eng::log::Info("Interstitial ad recorded an impression.");
  });
  ad->clicked.Add([current] {
    if (current()) eng::log::Info("Interstitial ad was clicked.");
  });
  ad->opened.Add([current] {
    if (current()) eng::log::Info("Interstitial ad full screen content opened.");
  });
  ad->closed.Add([self, current] {
    if (!current()) return;
    eng::log::Info("Interstitial ad full screen content closed.");
    // The present showing's number is passed by value, so the delayed reset can tell whether
    // another showing has begun. The reload that follows destroys the closed advertisement and
    // makes its further events stale.
    self->StartCoroutine(self->CoFlagInterHidden(self->interShowing_));
    self->LoadInterstitialAd();
  });
  ad->failedToShow.Add([self, current](const eng::ads::AdError& failure) {
    if (!current()) return;
    eng::log::Error("Interstitial ad failed to open full screen content with error : " + failure.message);
    // Nothing was on screen, so the flag drops at once without the delay. Raising the number also
    // makes a reset still waiting from an earlier showing do nothing.
    self->isInterShowing = false;
    ++self->interShowing_;
    self->LoadInterstitialAd();
  });
}

void DirectAdsController::ShowInterstitialAd() {
  // This request is not queued: the reload serves a later call, and nothing is shown when it
  // completes.
  if (!_interstitialAd || !_interstitialAd->CanShowAd()) {
    eng::log::Error("Interstitial ad is not ready yet.");
    LoadInterstitialAd();
    return;
  }
  eng::log::Info("Showing interstitial ad.");
  // It is a full-screen advertisement like the mediation network's: no app-open one meanwhile.
  isInterShowing = true;
  // Counted before Show, so callbacks run from within it already see this showing's number.
  ++interShowing_;
  _interstitialAd->Show();
}

// With a delay of 3 s, suppose showing 1 closes at 0 s and showing 2 starts at 2 s. At 3 s the
// first reset compares 1 with 2 and leaves the flag up; only the reset started when showing 2
// closes clears it.
eng::Co DirectAdsController::CoFlagInterHidden(int showing) {
  co_await eng::Wait(adHiddenDelay);
  if (showing == interShowing_) isInterShowing = false;
}

// ---- Native advertisements --------------------------------------------------------------------

const DirectAdsController::NativeSlot* DirectAdsController::SlotNamed(const std::string& slot) const {
  // Compares the text, not the pointers, so a name built at run time matches too. An unknown name
  // gives null, which callers turn into doing nothing or false.
  for (const NativeSlot& s : NativeSlots())
    if (slot == s.name) return &s;
  return nullptr;
}

NativeAd* DirectAdsController::SlotAd(const std::string& slot) {
  const NativeSlot* s = SlotNamed(slot);
  return s ? &(this->*(s->ad)) : nullptr;
}

// Does nothing in test mode, while the slot is filled, before the network may be asked, or while
// that slot's load is in flight. A failed load only clears the in-flight mark, so the slot waits
// for its next request.
void DirectAdsController::RequestNative(const NativeSlot& slot) {
  // The in-game slot holds its advertisement until it has been shown.
  const bool held = slot.ad == &DirectAdsController::nativeAd ? nativeAdLoaded : static_cast<bool>(this->*(slot.ad));
  if (InTestMode() || held || !MayRequest() || nativeLoading_.contains(slot.name)) return;
  eng::log::Info(slot.requestLine);
  nativeLoading_.insert(slot.name);
  eng::Ref<DirectAdsController> self(this);
  // Copied into the callbacks, which look the row up again when they run; the name comes from the
  // table, so that lookup finds it.
  const std::string name = slot.name;
  Sdk()->LoadNativeAd(native_unit_id, {}, [self, name](NativeAd ad) {
    if (!self) return;
    self->nativeLoading_.erase(name);
    const NativeSlot* s = self->SlotNamed(name);
    eng::log::Info(s->loadedLine);
    self.Get()->*(s->ad) = std::move(ad);
    // This flag, not the pointer, tells Update that an in-game advertisement is waiting to be
    // drawn.
    if (s->ad == &DirectAdsController::nativeAd) self->nativeAdLoaded = true;
  }, [self, name](const eng::ads::AdError& error) {
    if (!self) return;
    self->nativeLoading_.erase(name);
    eng::log::Info("Native ad failed to load: " + error.message);
  });
}

void DirectAdsController::RequestNativeAd() { RequestNative(NativeSlots()[0]); }
void DirectAdsController::RequestNativeAdForLevelSelector() { RequestNative(NativeSlots()[1]); }
void DirectAdsController::RequestNativeAdForSpecialLevelPopup() { RequestNative(NativeSlots()[2]); }
void DirectAdsController::RequestNativeAdForSpecialLevelSelector() { RequestNative(NativeSlots()[3]); }

void DirectAdsController::PreloadNative(const std::string& slot) {
  if (const NativeSlot* s = SlotNamed(slot)) RequestNative(*s);
}

// Looks at the stored advertisement rather than nativeAdLoaded, so an in-game one that Update has
// already handed over still counts.
bool DirectAdsController::HasNativeAd(const std::string& slot) const {
  const NativeSlot* s = SlotNamed(slot);
  return s && this->*(s->ad);
}

// Each loaded advertisement is drawn in one object only: handing it over empties the slot and
// asks for the next one.
void DirectAdsController::ParseNativeAdToSlot(const std::string& slot, NativeAdsObject& object) {
  const NativeSlot* s = SlotNamed(slot);
  if (!s) return;
  // Emptied before the new request, which would otherwise find the slot held and skip. For the
  // in-game slot, clearing nativeAdLoaded below does the same job.
  NativeAd ad = std::exchange(this->*(s->ad), nullptr);
  // Noted before ad is moved away. An empty slot still passes its null to Parse, but asks for no
  // replacement.
  const bool had = static_cast<bool>(ad);
  if (s->ad == &DirectAdsController::nativeAd) nativeAdLoaded = false;
  object.Parse(std::move(ad));
  if (had) RequestNative(*s);
}

void DirectAdsController::ParseNativeAdToLevelSelector(NativeAdsObject& object) {
  ParseNativeAdToSlot(native_slot::kLevelSelector, object);
}
void DirectAdsController::ParseNativeAdToSpecialLevelPopup(NativeAdsObject& object) {
  ParseNativeAdToSlot(native_slot::kSpecialPopup, object);
}
void DirectAdsController::ParseNativeAdToSpecialLevelSelector(NativeAdsObject& object) {
  ParseNativeAdToSlot(native_slot::kSpecialSelector, object);
}

// Unlike ParseNativeAdToSlot, this leaves the advertisement in the slot and requests nothing, so
// calling it again draws the same one.
void DirectAdsController::ParseNativeAdTo(NativeAdsObject& object) {
  if (nativeAd) object.Parse(nativeAd);
}

void DirectAdsController::Update() {
  // The advertisement and the object can arrive in either order; the hand-over waits for both.
  // Lowering the flag makes it happen once per load and lets the next RequestNativeAd through,
  // while nativeAd keeps its value until that load replaces it.
  if (nativeAdLoaded && nao) {
    nativeAdLoaded = false;
    nao->Parse(nativeAd);
  }
}

}  // namespace game
