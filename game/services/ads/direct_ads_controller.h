#pragma once
// The game's controller over the advertisement network it uses without mediation, outside region
// RU: the banner (plain, or the collapsible one where the rectangle was asked for), app-open
// advertisements at launch and on return to the foreground, the standby interstitial shown when a
// mediation interstitial fails to display, and native advertisements for the in-game slot, the
// level selector, the special-level offer and the special-level selector. Nothing is asked of the
// network without the player's consent where it is needed (the mediation network's answer).
// There is one banner view at a time; a failed load is tried again at the next request that
// wants it; a loaded app-open advertisement is dropped unshown after kAoaMaxAge. It lives on the
// persistent services object for the whole process.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/platform/ads/direct_sdk.h"
#include "engine/time/coroutine.h"
#include "game/core/singleton.h"
#include "game/services/ads/ad_networks.h"
#include "game/services/ads/native_ads.h"
#include "game/services/ads/native_ads_object.h"

namespace game {

class DirectAdsController : public Singleton<DirectAdsController>, public DirectAdNetwork, public NativeAdFeed {
  ENG_COMPONENT(DirectAdsController)
 public:
  using Clock = std::chrono::system_clock;
  // A loaded app-open advertisement older than this is dropped and another one loaded: networks
  // stop paying for app-open advertisements some hours after their load.
  static constexpr std::chrono::hours kAoaMaxAge{4};

  // ---- Scene configuration ------------------------------------------------------------------
  std::string app_id;
  std::string aoa_unit_id;
  std::string collap_ad_unit_id;
  std::string inter_unit_id;
  std::string native_unit_id;
  bool OverrideAOARemoteSetting = false;
  float adHiddenDelay = 3;  // how long the standby interstitial counts as showing after it closed

  // ---- State ----------------------------------------------------------------------------------
  bool AOAEnable = false;
  std::shared_ptr<eng::ads::DirectFullscreenAd> aoaAd;
  bool isShowingAOAAd = false;
  Clock::time_point loadTime{};
  bool ShowConsentForm = false;
  int CollapAdsLevels = 3;  // the remote "collap_ads_levels"; no rule reads it
  NativeAd nativeAd;
  NativeAd nativeAdForLevelSelector;
  NativeAd nativeAdForSpecialLevelPopup;
  NativeAd nativeAdForSpecialLevelSelector;
  bool nativeAdLoaded = false;
  eng::Ref<NativeAdsObject> nao;
  std::shared_ptr<eng::ads::DirectFullscreenAd> _interstitialAd;
  std::function<void()> onAOADismissed;
  bool isInterShowing = false;  // the standby interstitial, until adHiddenDelay after it closed
  // Where the time of an app-open load is read; tests move it on. Unset: the engine's calendar
  // clock.
  std::function<Clock::time_point()> clock;

  bool IsInitialized() const { return initialized_; }

  void Reflect(eng::Fields& f) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- Banner -------------------------------------------------------------------------------
  void LoadBannerAd(bool isCollapsible) override;
  void HideBanner() override;

  // ---- App-open -----------------------------------------------------------------------------
  bool ShowAOAAdIfAvailable(std::function<void()> onClose) override;
  bool IsAOAAdAvailable() const { return static_cast<bool>(aoaAd); }
  bool IsShowingAppOpenAd() const override { return isShowingAOAAd; }
  void LoadAOA();

  // ---- Standby interstitial -------------------------------------------------------------------
  void LoadInterstitialAd();
  void ShowInterstitialAd() override;
  bool IsShowingInterstitialAd() const override { return isInterShowing; }

  // ---- Native advertisements ------------------------------------------------------------------
  void RequestNativeAd();
  void RequestNativeAdForLevelSelector();
  void RequestNativeAdForSpecialLevelPopup();
  void RequestNativeAdForSpecialLevelSelector();
  void ParseNativeAdsObject(NativeAdsObject* object) { nao = eng::Ref<NativeAdsObject>(object); }
  void ParseNativeAdTo(NativeAdsObject& object);
  void ParseNativeAdToLevelSelector(NativeAdsObject& object);
  void ParseNativeAdToSpecialLevelPopup(NativeAdsObject& object);
  void ParseNativeAdToSpecialLevelSelector(NativeAdsObject& object);
  void PreloadNative(const std::string& slot) override;
  bool HasNativeAd(const std::string& slot) const override;
  void ParseNativeAdToSlot(const std::string& slot, NativeAdsObject& object) override;

  // One of the four native slots: where it keeps its advertisement and what its log lines say.
  struct NativeSlot;

 protected:
  void OnSingletonAwake() override;

 private:
  Clock::time_point Now() const;
  eng::ads::DirectSdk* Sdk() const;
  // Whether anything may be asked of the network now: it is there and started, test mode is off
  // and the player's consent allows it.
  bool MayRequest() const;
  void OnInitialized();
  void OnBannerLoaded(eng::ads::BannerViewId view);
  void OnBannerLoadFailed(eng::ads::BannerViewId view, const eng::ads::AdError& error);
  void OnAoaLoaded(std::shared_ptr<eng::ads::DirectFullscreenAd> ad, std::optional<eng::ads::AdError> error);
  void OnInterstitialLoaded(std::shared_ptr<eng::ads::DirectFullscreenAd> ad, std::optional<eng::ads::AdError> error);
  void RequestNative(const NativeSlot& slot);
  NativeAd* SlotAd(const std::string& slot);
  const NativeSlot* SlotNamed(const std::string& slot) const;
  eng::Co CoFlagInterHidden(int showing);

  bool initialized_ = false;
  eng::ads::BannerViewId bannerView_ = 0;  // 0: none
  bool bannerCollapsible_ = false;
  bool aoaLoading_ = false;
  bool interLoading_ = false;
  int interShowing_ = 0;  // each standby showing's number: a closed one's flag reset spares a newer
  std::set<std::string> nativeLoading_;  // the slots with a load in flight
};

}  // namespace game
