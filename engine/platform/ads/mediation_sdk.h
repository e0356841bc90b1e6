#pragma once
// What the game needs of an advertisement-mediation network: initialisation with consent, loads
// and shows of full-screen formats per ad unit, banner and rectangle views, and events for all of
// them. Every event is delivered on the engine's main thread, never from inside the call that
// caused it, so a listener may start timers and call the network again. LocalAdNetwork is ours;
// a vendor's network would sit behind the same interface.
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/ads/ad_types.h"

namespace eng::ads {

enum class ViewPosition { BottomCenter };

// Events of interstitials, rewarded videos and app-open advertisements (each with its unit id).
struct FullscreenEvents {
  AdEvent<std::string, AdInfo> loaded;
  AdEvent<std::string, AdError> loadFailed;
  AdEvent<std::string, AdInfo> displayed;
  AdEvent<std::string, AdError, AdInfo> displayFailed;
  AdEvent<std::string, AdInfo> clicked;
  AdEvent<std::string, AdInfo> hidden;
  AdEvent<std::string, AdInfo> revenuePaid;
};

// A reward as a rewarded video grants it.
struct Reward {
  std::string label;
  int amount = 0;
};

struct RewardedEvents : FullscreenEvents {
  AdEvent<std::string, Reward, AdInfo> receivedReward;
};

// Events of the banner and the rectangle views.
struct ViewEvents {
  AdEvent<std::string, AdInfo> loaded;
  AdEvent<std::string, AdError> loadFailed;
  AdEvent<std::string, AdInfo> clicked;
  AdEvent<std::string, AdInfo> revenuePaid;
  AdEvent<std::string, AdInfo> expanded;
  AdEvent<std::string, AdInfo> collapsed;
};

class MediationSdk {
 public:
  virtual ~MediationSdk() = default;

  // The network's short name in lower case, as revenue reports name the mediation platform.
  virtual std::string MediationName() const = 0;

  // ---- Initialisation and consent ----------------------------------------------------------
  virtual void SetSdkKey(const std::string& key) = 0;
  // Starts the network; `initialized` fires once it is ready (after any consent question).
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  // The player's answer to the consent question; false when never asked or refused.
  virtual bool HasUserConsent() const = 0;
  // Asks the consent question again; DONE hears an error when it could not be asked.
  virtual void ShowCmpForExistingUser(std::function<void(std::optional<AdError>)> done) = 0;
  AdEvent<SdkConfiguration> initialized;

  // ---- Full-screen formats -----------------------------------------------------------------
  virtual void LoadInterstitial(const std::string& unit) = 0;
  virtual bool IsInterstitialReady(const std::string& unit) const = 0;
  virtual void ShowInterstitial(const std::string& unit, const std::string& placement = "",
                                const std::string& customData = "") = 0;
  virtual void LoadRewardedAd(const std::string& unit) = 0;
  virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
  virtual void ShowRewardedAd(const std::string& unit, const std::string& placement = "",
                              const std::string& customData = "") = 0;
  virtual void LoadAppOpenAd(const std::string& unit) = 0;
  virtual bool IsAppOpenAdReady(const std::string& unit) const = 0;
  virtual void ShowAppOpenAd(const std::string& unit, const std::string& placement = "") = 0;
  FullscreenEvents interstitial;
  RewardedEvents rewarded;
  FullscreenEvents appOpen;

  // ---- Views -------------------------------------------------------------------------------
  // A view is created hidden; it loads its first creative as it is created.
  virtual void CreateBanner(const std::string& unit, ViewPosition position) = 0;
  virtual void SetBannerWidth(const std::string& unit, float width) = 0;
  virtual void SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                       const std::string& value) = 0;
  virtual void SetBannerBackgroundColor(const std::string& unit, Color color) = 0;
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void HideBanner(const std::string& unit) = 0;
  virtual void CreateMRec(const std::string& unit, ViewPosition position) = 0;
  virtual void ShowMRec(const std::string& unit) = 0;
  virtual void HideMRec(const std::string& unit) = 0;
  ViewEvents banner;
  ViewEvents mrec;
  // How much of the bottom of the screen the views on screen cover now, in units of a
  // 1080 × 1920 screen (the height the game's interface leaves free for them).
  virtual float BottomViewHeight() const = 0;
};

}  // namespace eng::ads
