#pragma once
// The two advertisement controllers as the game's wrappers see them. The mediation network serves
// interstitials and rewarded videos everywhere and every format in region RU; the direct network
// serves the banners, app-open and native advertisements elsewhere.
#include <functional>
#include <string>

#include "engine/platform/ads/direct_sdk.h"
#include "engine/platform/ads/mediation_sdk.h"
#include "game/core/instance_slot.h"

namespace game {

class MediationAdNetwork {
 public:
  virtual ~MediationAdNetwork() = default;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowMREC() = 0;
  virtual void ShowInter() = 0;
  // REWARD runs only when the video is watched to its end.
  virtual void ShowRewarded(std::function<void()> reward, const std::string& placement) = 0;
  // True when an advertisement is being shown; ON_CLOSE runs when it closes.
  virtual bool ShowAOA(std::function<void()> onClose) = 0;
  // Asks the player's consent for advertising again (the settings panel's privacy control).
  virtual void LoadAndShowCmpFlow() = 0;
};
using MediationAds = InstanceSlot<MediationAdNetwork>;

class DirectAdNetwork {
 public:
  virtual ~DirectAdNetwork() = default;
  // The one banner view, replaced by each request (COLLAPSIBLE: the larger one that collapses).
  virtual void LoadBannerAd(bool collapsible) = 0;
  // Hides the banner view; the next request shows a new one.
  virtual void HideBanner() = 0;
  virtual bool ShowAOAAdIfAvailable(std::function<void()> onClose) = 0;
  virtual bool IsShowingAppOpenAd() const = 0;
  // Its own interstitial, when the mediation network's failed to display.
  virtual void ShowInterstitialAd() = 0;
  // That interstitial is on screen or closed less than 3 s ago: no app-open advertisement of
  // either network meanwhile.
  virtual bool IsShowingInterstitialAd() const = 0;
  // Native advertisements the stage asks to have ready (native_slot in ad_placements.h).
  virtual void PreloadNative(const std::string& slot) = 0;
};
using DirectAds = InstanceSlot<DirectAdNetwork>;

// The mediation network the platform offers (ours, or a vendor's), which MediationAdNetwork's
// controller drives.
using MediationSdkSlot = InstanceSlot<eng::ads::MediationSdk>;
// The network the platform offers for the direct formats, which DirectAdNetwork's controller drives.
using DirectSdkSlot = InstanceSlot<eng::ads::DirectSdk>;

}  // namespace game
