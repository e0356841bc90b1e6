/*
 * Runs interstitial, rewarded, app-open, banner and rectangle advertisements on the mediation SDK,
 * driven by the SDK's events. Start subscribes and initialises the SDK, OnSdkInitialized begins
 * the loads when consent allows, and from then on the loaded, failed and hidden events keep the
 * full-screen formats supplied. The show methods check readiness and set the flags that ShowInter
 * and ShowAOA read to keep full-screen advertisements apart; failure and close events clear them.
 * A subscription has to be made before the call that can raise its event.
 */
#include "game/services/ads/mediation_ads_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/time/scheduler.h"
#include "game/core/global_controller.h"
#include "game/services/analytics/analytics_reporter.h"
#include "game/services/analytics/event_names.h"

namespace game {

ENG_REGISTER_COMPONENT(MediationAdsController);

namespace {

// Each full-screen format has its own Invoke name, so a waiting interstitial retry and a waiting
// rewarded retry are told apart.
constexpr char kRetryInterstitial[] = "RetryInterstitial";
constexpr char kRetryRewarded[] = "RetryRewarded";
// Goes together with the "adaptive_banner" parameter being "false" in InitializeBannerAds: the
// banner keeps this width and does not adapt to the screen.
constexpr float kBannerWidth = 320;

// Without an attribution reporter the event is dropped, so callers need no check of their own.
void Attribute(const char* event) {
  if (AttributionReporter* af = Attribution::Get()) af->LogEvent(event);
}

void Report(const char* event, const char* param, const std::string& value) {
  if (AnalyticsReporter* a = Analytics::Get()) a->LogCustomEvent(event, param, value);
}

// With no GlobalController the answer is false, so advertisements are then treated as in a normal
// run.
bool InTestMode() {
  const GlobalController* global = GlobalController::Instance();
  return global && global->ForTesting;
}

}  // namespace

// Lists the scene configuration only. Run-time state such as interShowTime and the showing flags
// is left out and starts from the header's initialisers.
void MediationAdsController::Reflect(eng::Fields& f) {
  f("sdkKey", sdkKey)("adUnitIdBanner", adUnitIdBanner)("adUnitIdInter", adUnitIdInter);
  f("adUnitIdReward", adUnitIdReward)("adUnitIdMREC", adUnitIdMREC)("adUnitIdAOA", adUnitIdAOA);
  f("TimeShowAds", TimeShowAds)("noInter", noInter)("adHiddenDelay", adHiddenDelay);
}

// A stand-in put in the slot before the game started (a test's recording network) keeps it.
void MediationAdsController::OnSingletonAwake() {
  if (!MediationAds::Get()) MediationAds::Register(this);
}

void MediationAdsController::OnDestroy() {
  MediationAds::Unregister(this);
  Singleton::OnDestroy();
}

// Two to the power of the attempt, with the attempt held to 0..6. The failure handlers count up
// before calling, so the first failure gives 2 s, the third 8 s, and the sixth and every later one
// 64 s. The clamp also keeps a long run of failures from growing the delay without bound.
float MediationAdsController::RetryDelay(int retryAttempt) {
  return std::pow(2.0f, static_cast<float>(std::clamp(retryAttempt, 0, 6)));
}

eng::ads::MediationSdk* MediationAdsController::Sdk() const { return MediationSdkSlot::Get(); }

// Args is deduced from the member function's parameters with const and reference removed. The
// returned function therefore takes its arguments by value and lends the handler references to its
// own copies, so a handler that wants to keep one must copy it.
template <class... Args>
std::function<void(Args...)> MediationAdsController::Handler(void (MediationAdsController::*handler)(const Args&...)) {
  eng::Ref<MediationAdsController> self(this);
  return [self, handler](Args... args) {
    if (self) (self.Get()->*handler)(args...);
  };
}

// ---- Start-up ---------------------------------------------------------------------------------

void MediationAdsController::Start() {
  // A second controller in the scene stops here; otherwise every event would be subscribed twice
  // and revenue reported twice.
  if (Instance() != this) return;
  // Has to be set before Initialize, because LoadAds reads it when the SDK answers.
  UseAOA = GlobalController::IsRu();
  eng::ads::MediationSdk* sdk = Sdk();
  // Revenue is subscribed for these formats whatever the consent outcome, while the load and show
  // events wait for LoadAds. All of it comes before Initialize, so the initialised event finds its
  // handler in place.
  if (sdk) {
    sdk->interstitial.revenuePaid.Add(Handler(&MediationAdsController::OnAdRevenuePaidEvent));
    sdk->rewarded.revenuePaid.Add(Handler(&MediationAdsController::OnAdRevenuePaidEvent));
    sdk->banner.revenuePaid.Add(Handler(&MediationAdsController::OnAdRevenuePaidEvent));
    sdk->mrec.revenuePaid.Add(Handler(&MediationAdsController::OnAdRevenuePaidEvent));
    sdk->initialized.Add(Handler(&MediationAdsController::OnSdkInitialized));
  }
  if (AnalyticsReporter* analytics = Analytics::Get()) {
    // The remote configuration's interval replaces the scene's once it has been fetched.
    eng::Ref<MediationAdsController> self(this);
    // Added before Init because AnalyticsController hands its values only to listeners it already
    // has. A refused interval arrives as an empty optional and leaves TimeShowAds as it was.
    analytics->AddAdTuningListener([self](const AdTuning& tuning) {
      if (self && tuning.interAdsInterval) self->TimeShowAds = *tuning.interAdsInterval;
    });
    analytics->Init();
  }
  if (AttributionReporter* attribution = Attribution::Get()) attribution->Init();
  // Tested only after analytics and attribution have been started, since both are wanted on a
  // device without an advertisement network too.
  if (!sdk) {
    eng::log::Info("Mediation ads: no advertisement network on this device");
    return;
  }
  sdk->SetSdkKey(sdkKey);
  sdk->Initialize();
}

void MediationAdsController::OnSdkInitialized(const eng::ads::SdkConfiguration& configuration) {
  eng::ads::MediationSdk* sdk = Sdk();
  if (!sdk) return;
  // Kept for OnAdRevenuePaidEvent, which sends it with each impression; until this point it is
  // empty.
  countryCode_ = configuration.countryCode;
  const bool consented = sdk->HasUserConsent();
  const bool gdpr = configuration.consentFlowUserGeography == eng::ads::ConsentGeography::Gdpr;
  eng::log::Info("Mediation ads initialised: country {}, {} geography, consent {}", countryCode_,
                 gdpr ? "GDPR" : "other", consented ? "given" : "not given");
  // Outside the GDPR region loading starts with or without consent; inside it consent is required.
  // GDPR with consent not given, or test mode in any region, skips LoadAds and with it the format
  // subscriptions made there.
  if (!InTestMode() && (consented || !gdpr)) LoadAds();
  sdk->appOpen.hidden.Add(Handler(&MediationAdsController::OnAppOpenDismissedEvent));
  sdk->appOpen.displayFailed.Add(Handler(&MediationAdsController::OnAppOpenFailedToDisplayEvent));
}

// Expects a live SDK: the helpers below use Sdk() without a test, relying on the check in
// OnSdkInitialized. Each helper adds handlers, so a second call would make every event arrive
// twice.
void MediationAdsController::LoadAds() {
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeBannerAds();
  InitializeMRecAds();
  // App-open advertisements are loaded only where UseAOA is set, the same flag ShowAOA requires.
  // Later loads come from OnAppOpenDismissedEvent.
  if (UseAOA) Sdk()->LoadAppOpenAd(adUnitIdAOA);
}

void MediationAdsController::InitializeInterstitialAds() {
  eng::ads::FullscreenEvents& events = Sdk()->interstitial;
  events.loaded.Add(Handler(&MediationAdsController::OnInterstitialLoadedEvent));
  events.loadFailed.Add(Handler(&MediationAdsController::OnInterstitialLoadFailedEvent));
  events.displayed.Add(Handler(&MediationAdsController::OnInterstitialDisplayedEvent));
  events.clicked.Add(Handler(&MediationAdsController::OnInterstitialClickedEvent));
  events.hidden.Add(Handler(&MediationAdsController::OnInterstitialHiddenEvent));
  events.displayFailed.Add(Handler(&MediationAdsController::OnInterstitialAdFailedToDisplayEvent));
  // Comes after the subscriptions, so the answer to this first load reaches a handler. Without one
  // interLoading_ would stay true and block every later load.
  LoadInterstitial();
}

void MediationAdsController::InitializeRewardedAds() {
  eng::ads::RewardedEvents& events = Sdk()->rewarded;
  events.loaded.Add(Handler(&MediationAdsController::OnRewardedAdLoadedEvent));
  events.loadFailed.Add(Handler(&MediationAdsController::OnRewardedAdLoadFailedEvent));
  events.displayed.Add(Handler(&MediationAdsController::OnRewardedAdDisplayedEvent));
  events.clicked.Add(Handler(&MediationAdsController::OnRewardedAdClickedEvent));
  events.hidden.Add(Handler(&MediationAdsController::OnRewardedAdHiddenEvent));
  events.displayFailed.Add(Handler(&MediationAdsController::OnRewardedAdFailedToDisplayEvent));
  events.receivedReward.Add(Handler(&MediationAdsController::OnRewardedAdReceivedRewardEvent));
  LoadRewardedAd();
}

void MediationAdsController::InitializeBannerAds() {
  eng::ads::MediationSdk* sdk = Sdk();
  // The banner is created here but shown only by ShowBanner. The width, parameter and colour calls
  // address it by its unit id, so creation comes first.
  sdk->CreateBanner(adUnitIdBanner, eng::ads::ViewPosition::BottomCenter);
  sdk->SetBannerWidth(adUnitIdBanner, kBannerWidth);
  sdk->SetBannerExtraParameter(adUnitIdBanner, "adaptive_banner", "false");
  sdk->SetBannerBackgroundColor(adUnitIdBanner, eng::Color(1, 1, 1, 1));
}

void MediationAdsController::InitializeMRecAds() {
  eng::ads::MediationSdk* sdk = Sdk();
  sdk->CreateMRec(adUnitIdMREC, eng::ads::ViewPosition::BottomCenter);
  // The rectangle's handlers only report; unlike the full-screen formats, it has no retry or
  // reload here.
  sdk->mrec.loaded.Add(Handler(&MediationAdsController::OnMRecAdLoadedEvent));
  sdk->mrec.expanded.Add(Handler(&MediationAdsController::OnMRecAdExpandedEvent));
}

// A load is asked for at most once at a time per format: while one is in flight or a retry waits
// for its delay, another request changes nothing, so one failure never starts a second chain.
void MediationAdsController::LoadInterstitial() {
  eng::ads::MediationSdk* sdk = Sdk();
  if (!sdk || interLoading_ || interRetryPending_) return;
  // Raised before the SDK call, so an answer that arrives inside the call clears it and is not
  // overwritten afterwards. The loaded and load-failed handlers are what lower it.
  interLoading_ = true;
  sdk->LoadInterstitial(adUnitIdInter);
}

void MediationAdsController::LoadRewardedAd() {
  eng::ads::MediationSdk* sdk = Sdk();
  if (!sdk || rewardLoading_ || rewardRetryPending_) return;
  rewardLoading_ = true;
  sdk->LoadRewardedAd(adUnitIdReward);
}

// ---- Interstitials ----------------------------------------------------------------------------

void MediationAdsController::ShowInter() {
  const DirectAdNetwork* direct = DirectAds::Get();
  if (noInter || (direct && direct->IsShowingAppOpenAd()) || isShowingAOA) return;
  ++interShowTime;
  const double now = GetEngine().GetTime().time;
  if (now - lastTimeShowAd < TimeShowAds && interShowTime != 2) return;
  // Spends the exemption for good: the next request counts 4, so the counter never equals 2 again.
  // A first request that already meets the interval spends it as well.
  interShowTime = 3;
  // Sent for a request that passed the timing rules, even if no advertisement turns out to be
  // ready.
  Attribute(event_name::kAfIntersTrickwell);
  eng::ads::MediationSdk* sdk = Sdk();
  if (!sdk || !sdk->IsInterstitialReady(adUnitIdInter)) {
    // Nothing was shown, so lastTimeShowAd stays put and the next request is not held back by this
    // one. The load call does nothing if a load or retry is already under way.
    LoadInterstitial();
    return;
  }
  lastTimeShowAd = now;
  sdk->ShowInterstitial(adUnitIdInter);
  // Set at the request and not only at the displayed event, so ShowAOA refuses during the gap
  // between the two.
  isInterShowing = true;
  // Gives this showing a new number, which makes a reset still waiting from an earlier showing
  // miss.
  ++interShowing_;
}

void MediationAdsController::OnInterstitialLoadedEvent(const std::string&, const eng::ads::AdInfo& info) {
  interLoading_ = false;
  Attribute(event_name::kAfIntersSuccessfullyLoaded);
  Report(event_name::kAdInterLoad, event_param::kPlacement, info.placement);
  // A success ends the run of failures, so the next one starts again at 2 s.
  retryAttemptInter = 0;
}

void MediationAdsController::OnInterstitialLoadFailedEvent(const std::string&, const eng::ads::AdError& error) {
  interLoading_ = false;
  ++retryAttemptInter;
  const float delay = RetryDelay(retryAttemptInter);
  eng::log::Info("Interstitial failed to load: {}; retrying in {:g} s", error.message, delay);
  Report(event_name::kAdInterFail, event_param::kPlacement, error.message);
  // From here until the delayed call runs, LoadInterstitial returns at once, so requests from
  // ShowInter cannot shorten the wait or add a parallel load.
  interRetryPending_ = true;
  eng::Ref<MediationAdsController> self(this);
  Invoke(kRetryInterstitial, [self] {
    if (!self) return;
    // Must be cleared before LoadInterstitial, which would otherwise see a retry pending and
    // return, ending the chain.
    self->interRetryPending_ = false;
    self->LoadInterstitial();
  }, delay);
}

void MediationAdsController::OnInterstitialDisplayedEvent(const std::string&, const eng::ads::AdInfo& info) {
  Attribute(event_name::kAfIntersDisplayed);
  Report(event_name::kAdInterShow, event_param::kPlacement, info.placement);
  isInterShowing = true;
}

void MediationAdsController::OnInterstitialAdFailedToDisplayEvent(const std::string&, const eng::ads::AdError& error,
                                                                  const eng::ads::AdInfo&) {
  eng::log::Info("Interstitial failed to display: {}", error.message);
  // The failed advertisement is replaced first, then the direct network, if there is one, is asked
  // for its own interstitial. lastTimeShowAd keeps the time of the failed request, so the interval
  // still counts from it.
  LoadInterstitial();
  if (DirectAdNetwork* direct = DirectAds::Get()) direct->ShowInterstitialAd();
  isInterShowing = false;
  // No delay applies after a failure, so the flag falls at once; the new number turns any waiting
  // reset from an earlier showing into a no-op.
  ++interShowing_;
}

void MediationAdsController::OnInterstitialClickedEvent(const std::string&, const eng::ads::AdInfo& info) {
  Report(event_name::kAdInterClick, event_param::kPlacement, info.placement);
}

void MediationAdsController::OnInterstitialHiddenEvent(const std::string&, const eng::ads::AdInfo&) {
  LoadInterstitial();
  // The number is passed by value at closing time, which lets the coroutine compare it with
  // whatever is current after the delay.
  StartCoroutine(CoFlagInterHidden(interShowing_));
}

eng::Co MediationAdsController::CoFlagInterHidden(int showing) {
  co_await eng::Wait(adHiddenDelay);
  // If showing 4 closes and showing 5 starts within the delay, 4 no longer equals interShowing_
  // and the flag of showing 5 stays set.
  if (showing == interShowing_) isInterShowing = false;
}

// ---- Rewarded videos --------------------------------------------------------------------------

void MediationAdsController::ShowRewarded(std::function<void()> callback, const std::string& placement) {
  Attribute(event_name::kAfRewardedTrickwell);
  eng::ads::MediationSdk* sdk = Sdk();
  // When nothing is ready the callback is discarded without being called and no load is requested.
  // A caller that must react can ask IsRewardReady first.
  if (!sdk || !sdk->IsRewardedAdReady(adUnitIdReward)) return;
  // The callback and placement are stored before the show, so a reward event raised by it can be
  // matched. An unpaid callback from an earlier showing is replaced and will not be paid.
  onRewarded = std::move(callback);
  rewardPlacement_ = placement;
  sdk->ShowRewardedAd(adUnitIdReward, placement);
  isRewardShowing = true;
  ++rewardShowing_;
}

bool MediationAdsController::IsRewardReady() const {
  const eng::ads::MediationSdk* sdk = Sdk();
  return sdk && sdk->IsRewardedAdReady(adUnitIdReward);
}

void MediationAdsController::OnRewardedAdLoadedEvent(const std::string&, const eng::ads::AdInfo&) {
  rewardLoading_ = false;
  Attribute(event_name::kAfRewardedSuccessfullyLoaded);
  retryAttemptReward = 0;
}

// Works like the interstitial failure, with its own counter, pending flag and Invoke name, so a
// rewarded retry does not delay interstitial loads.
void MediationAdsController::OnRewardedAdLoadFailedEvent(const std::string&, const eng::ads::AdError& error) {
  rewardLoading_ = false;
  ++retryAttemptReward;
  const float delay = RetryDelay(retryAttemptReward);
  eng::log::Info("Rewarded video failed to load: {}; retrying in {:g} s", error.message, delay);
  Report(event_name::kAdRewardFailed, event_param::kErrorMsg, error.message);
  rewardRetryPending_ = true;
  eng::Ref<MediationAdsController> self(this);
  Invoke(kRetryRewarded, [self] {
    if (!self) return;
    self->rewardRetryPending_ = false;
    self->LoadRewardedAd();
  }, delay);
}

void MediationAdsController::OnRewardedAdDisplayedEvent(const std::string&, const eng::ads::AdInfo& info) {
  Attribute(event_name::kAfRewardedDisplayed);
  Report(event_name::kAdRewardShow, event_param::kPlacement, info.placement);
  isRewardShowing = true;
}

void MediationAdsController::OnRewardedAdFailedToDisplayEvent(const std::string&, const eng::ads::AdError& error,
                                                              const eng::ads::AdInfo&) {
  eng::log::Info("Rewarded video failed to display: {}", error.message);
  LoadRewardedAd();
  // A video that never appeared earns nothing, so its callback is dropped and a stray reward event
  // cannot pay it.
  onRewarded = nullptr;
  isRewardShowing = false;
  ++rewardShowing_;
}

void MediationAdsController::OnRewardedAdClickedEvent(const std::string&, const eng::ads::AdInfo& info) {
  Report(event_name::kAdRewardClick, event_param::kPlacement, info.placement);
}

// The reward may come before or after the video closes. It pays once, and only the request of
// the showing it belongs to: a repeated or stray event finds nothing left to pay.
void MediationAdsController::OnRewardedAdReceivedRewardEvent(const std::string&, const eng::ads::Reward&,
                                                             const eng::ads::AdInfo& info) {
  if (onRewarded && info.placement == rewardPlacement_) {
    // Emptied before the call, so a callback that itself calls ShowRewarded can store a new
    // request without it being wiped afterwards.
    std::function<void()> pay = std::exchange(onRewarded, nullptr);
    pay();
  }
  // Reported for every reward event, including one that paid nothing because the placement
  // differed or the callback was already spent.
  Report(event_name::kAdRewardComplete, event_param::kPlacement, info.placement);
}

// Leaves onRewarded alone, because the reward event may still follow the closing.
void MediationAdsController::OnRewardedAdHiddenEvent(const std::string&, const eng::ads::AdInfo&) {
  LoadRewardedAd();
  StartCoroutine(CoFlagRewardHidden(rewardShowing_));
}

eng::Co MediationAdsController::CoFlagRewardHidden(int showing) {
  co_await eng::Wait(adHiddenDelay);
  if (showing == rewardShowing_) isRewardShowing = false;
}

// ---- Banner and rectangle ---------------------------------------------------------------------

// The rectangle goes whenever the banner comes (a level starting asks for the banner), so the two
// never stand on top of each other and the rectangle never stays over play.
void MediationAdsController::ShowBanner() {
  eng::ads::MediationSdk* sdk = Sdk();
  if (!sdk) return;
  // HideMREC also lowers mrecShown_, so repeated banner requests do not hide the rectangle again.
  if (mrecShown_) HideMREC();
  sdk->ShowBanner(adUnitIdBanner);
}

void MediationAdsController::HideBanner() {
  if (eng::ads::MediationSdk* sdk = Sdk()) sdk->HideBanner(adUnitIdBanner);
}

void MediationAdsController::ShowMREC() {
  eng::ads::MediationSdk* sdk = Sdk();
  if (!sdk) return;
  // The banner gives way first. HideMREC does not bring it back; that takes a new ShowBanner call.
  sdk->HideBanner(adUnitIdBanner);
  Attribute(event_name::kAfMrecTrickwell);
  sdk->ShowMRec(adUnitIdMREC);
  mrecShown_ = true;
}

void MediationAdsController::HideMREC() {
  if (eng::ads::MediationSdk* sdk = Sdk()) sdk->HideMRec(adUnitIdMREC);
  // Cleared even without an SDK, so the flag cannot claim a rectangle that nothing can draw.
  mrecShown_ = false;
}

void MediationAdsController::OnMRecAdLoadedEvent(const std::string&, const eng::ads::AdInfo& info) {
  Attribute(event_name::kAfMrecSuccessfullyLoaded);
  Report(event_name::kAdMrecLoad, event_param::kPlacement, info.placement);
}

void MediationAdsController::OnMRecAdExpandedEvent(const std::string&, const eng::ads::AdInfo& info) {
  Attribute(event_name::kAfMrecDisplayed);
  Report(event_name::kAdMrecShow, event_param::kPlacement, info.placement);
}

// ---- Revenue ----------------------------------------------------------------------------------

void MediationAdsController::OnAdRevenuePaidEvent(const std::string&, const eng::ads::AdInfo& info) {
  eng::ads::MediationSdk* sdk = Sdk();
  const std::string platform = sdk ? sdk->MediationName() : std::string();
  const AdImpression impression{info.placement, info.networkName, info.adUnitIdentifier, info.adFormat, info.revenue};
  if (AnalyticsReporter* analytics = Analytics::Get()) {
    const EventParams params = AdImpressionParams(platform, impression, countryCode_);
    analytics->LogEvent(event_name::kAdImpression, params);
    analytics->LogEvent(event_name::kAdImpressionAbi, params);
  }
  if (AttributionReporter* attribution = Attribution::Get())
    attribution->LogAdRevenue(AdRevenueReportFor(platform, platform, impression));
}

// ---- App-open advertisements ------------------------------------------------------------------

bool MediationAdsController::ShowAOA(std::function<void()> onClose) {
  eng::ads::MediationSdk* sdk = Sdk();
  // isInterShowing and isRewardShowing stay set for adHiddenDelay after closing, so returning to
  // the game from another advertisement does not bring up this one straight away.
  if (InTestMode() || !sdk || !UseAOA || isShowingAOA || isRewardShowing || isInterShowing) return false;
  // The direct network's standby interstitial is a full-screen advertisement too.
  if (const DirectAdNetwork* direct = DirectAds::Get(); direct && direct->IsShowingInterstitialAd()) return false;
  // Readiness is read right before the show: an advertisement that is not ready is not reported
  // as shown, and leaves no flag set that would refuse every interstitial after it.
  if (!sdk->IsAppOpenAdReady(adUnitIdAOA)) return false;
  sdk->ShowAppOpenAd(adUnitIdAOA);
  onAOADismissed = std::move(onClose);
  isShowingAOA = true;
  return true;
}

void MediationAdsController::OnAppOpenDismissedEvent(const std::string&, const eng::ads::AdInfo&) {
  // Asks for the next advertisement at once; this is the only reload of the app-open format after
  // the one in LoadAds.
  if (eng::ads::MediationSdk* sdk = Sdk()) sdk->LoadAppOpenAd(adUnitIdAOA);
  // The exchange empties the member first, so a second close event calls nothing. While the
  // callback runs isShowingAOA is still true, so ShowInter or ShowAOA called from it is refused.
  if (std::function<void()> close = std::exchange(onAOADismissed, nullptr)) close();
  isShowingAOA = false;
}

// A display that failed closes the advertisement as far as the game is concerned: whoever waits
// for it to close goes on, and the flag that refuses interstitials is cleared.
void MediationAdsController::OnAppOpenFailedToDisplayEvent(const std::string& unit, const eng::ads::AdError& error,
                                                           const eng::ads::AdInfo& info) {
  eng::log::Info("App-open advertisement failed to display: {}", error.message);
  OnAppOpenDismissedEvent(unit, info);
}

// ---- Consent ----------------------------------------------------------------------------------

void MediationAdsController::LoadAndShowCmpFlow() {
  // The result is ignored: an error or its absence changes nothing in this controller.
  if (eng::ads::MediationSdk* sdk = Sdk()) sdk->ShowCmpForExistingUser([](std::optional<eng::ads::AdError>) {});
}

}  // namespace game
