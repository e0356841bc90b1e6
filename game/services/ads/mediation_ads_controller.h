#pragma once
// The game's controller over the mediation network: interstitials and rewarded videos for every
// player, and the banner, the rectangle and app-open advertisements in region RU. It decides when
// an interstitial may show (a minimum interval of game time, with the second request after launch
// let through), hands a rewarded video's reward to the request it was asked for, retries failed
// loads after 2, 4, 8, 16, 32 and then every 64 s, keeps the flags that say a full-screen
// advertisement is showing (until adHiddenDelay after it closes) and reports every event to
// analytics and attribution. It lives on the persistent services object for the whole process.
#include <functional>
#include <string>

#include "engine/platform/ads/mediation_sdk.h"
#include "engine/time/coroutine.h"
#include "game/core/singleton.h"
#include "game/services/ads/ad_networks.h"

namespace game {

class MediationAdsController : public Singleton<MediationAdsController>, public MediationAdNetwork {
  ENG_COMPONENT(MediationAdsController)
 public:
  // ---- Scene configuration ------------------------------------------------------------------
  std::string sdkKey;
  std::string adUnitIdBanner;
  std::string adUnitIdInter;
  std::string adUnitIdReward;
  std::string adUnitIdMREC;
  std::string adUnitIdAOA;
  float TimeShowAds = 20;  // replaced by the remote "inter_ads_interval" once fetched
  bool noInter = false;
  float adHiddenDelay = 3;

  // ---- State ----------------------------------------------------------------------------------
  bool UseAOA = false;
  int interShowTime = 0;
  int retryAttemptInter = 0;
  int retryAttemptReward = 0;
  std::function<void()> onRewarded;  // the reward of the showing asked for; cleared once paid
  double lastTimeShowAd = 0;
  std::function<void()> onAOADismissed;
  bool isShowingAOA = false;
  bool isInterShowing = false;
  bool isRewardShowing = false;

  void Reflect(eng::Fields& f) override;
  void Start() override;
  void OnDestroy() override;

  // ---- Requests -------------------------------------------------------------------------------
  void ShowInter() override;
  void ShowRewarded(std::function<void()> callback, const std::string& placement) override;
  bool IsRewardReady() const;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowMREC() override;
  void HideMREC();
  bool ShowAOA(std::function<void()> onClose) override;
  bool IsShowingFullscreenAds() const { return isRewardShowing || isInterShowing; }
  // Asks the consent question again (the settings panel's privacy control).
  void LoadAndShowCmpFlow() override;

  // The delay before the next load after RETRY_ATTEMPT consecutive failures.
  static float RetryDelay(int retryAttempt);

 protected:
  void OnSingletonAwake() override;

 private:
  eng::ads::MediationSdk* Sdk() const;
  void OnSdkInitialized(const eng::ads::SdkConfiguration& configuration);
  void LoadAds();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();
  void InitializeMRecAds();
  void LoadInterstitial();
  void LoadRewardedAd();

  void OnInterstitialLoadedEvent(const std::string& unit, const eng::ads::AdInfo& info);
  void OnInterstitialLoadFailedEvent(const std::string& unit, const eng::ads::AdError& error);
  void OnInterstitialDisplayedEvent(const std::string& unit, const eng::ads::AdInfo& info);
  void OnInterstitialAdFailedToDisplayEvent(const std::string& unit, const eng::ads::AdError& error,
                                            const eng::ads::AdInfo& info);
  void OnInterstitialClickedEvent(const std::string& unit, const eng::ads::AdInfo& info);
  void OnInterstitialHiddenEvent(const std::string& unit, const eng::ads::AdInfo& info);
  void OnRewardedAdLoadedEvent(const std::string& unit, const eng::ads::AdInfo& info);
  void OnRewardedAdLoadFailedEvent(const std::string& unit, const eng::ads::AdError& error);
  void OnRewardedAdDisplayedEvent(const std::string& unit, const eng::ads::AdInfo& info);
  void OnRewardedAdFailedToDisplayEvent(const std::string& unit, const eng::ads::AdError& error,
                                        const eng::ads::AdInfo& info);
  void OnRewardedAdClickedEvent(const std::string& unit, const eng::ads::AdInfo& info);
  void OnRewardedAdHiddenEvent(const std::string& unit, const eng::ads::AdInfo& info);
  void OnRewardedAdReceivedRewardEvent(const std::string& unit, const eng::ads::Reward& reward,
                                       const eng::ads::AdInfo& info);
  void OnMRecAdLoadedEvent(const std::string& unit, const eng::ads::AdInfo& info);
  void OnMRecAdExpandedEvent(const std::string& unit, const eng::ads::AdInfo& info);
  void OnAdRevenuePaidEvent(const std::string& unit, const eng::ads::AdInfo& info);
  void OnAppOpenDismissedEvent(const std::string& unit, const eng::ads::AdInfo& info);
  void OnAppOpenFailedToDisplayEvent(const std::string& unit, const eng::ads::AdError& error,
                                     const eng::ads::AdInfo& info);

  eng::Co CoFlagInterHidden(int showing);
  eng::Co CoFlagRewardHidden(int showing);

  // Wraps a handler so that it is skipped once this controller is gone.
  template <class... Args>
  std::function<void(Args...)> Handler(void (MediationAdsController::*handler)(const Args&...));

  std::string countryCode_;
  // Each showing of a full-screen format has a number; a closed one's timed flag reset touches
  // the flag only while no newer showing has taken it.
  int interShowing_ = 0;
  int rewardShowing_ = 0;
  // The reward of a showing pays only for the placement it was asked with.
  std::string rewardPlacement_;
  // A load asked of the network and not yet answered; a retry waiting for its delay.
  bool interLoading_ = false;
  bool rewardLoading_ = false;
  bool interRetryPending_ = false;
  bool rewardRetryPending_ = false;
  bool mrecShown_ = false;
};

}  // namespace game
