#pragma once
// What the game needs of the advertisement network it uses without mediation: app-open
// advertisements, bottom banners (plain, or collapsible with a larger first look), a standby
// interstitial and native advertisements that the game draws in its own screens. Loads answer
// through callbacks and events on the engine's main thread, never from inside the call that
// caused them. LocalDirectAds is ours; a vendor's network would sit behind the same interface.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ads/ad_types.h"

namespace eng {
class GameObject;
}

namespace eng::ads {

// What a request asks beyond its unit: "collapsible" = "bottom" for a collapsible banner.
struct AdRequest {
  std::map<std::string, std::string> extras;
};

// What an impression earned.
struct AdValue {
  double value = 0;
  std::string currencyCode;
};

// A loaded full-screen advertisement: an app-open advertisement or an interstitial. It shows
// once; its events come after Show.
class DirectFullscreenAd {
 public:
  virtual ~DirectFullscreenAd() = default;
  virtual bool CanShowAd() const = 0;
  virtual void Show() = 0;
  // Drops the advertisement: it cannot be shown any more and sends no more events.
  virtual void Destroy() = 0;
  // What the network answered the load with, as text for the log.
  virtual std::string ResponseInfo() const = 0;

  AdEvent<> opened;
  AdEvent<> closed;
  AdEvent<AdError> failedToShow;
  AdEvent<> impressionRecorded;
  AdEvent<> clicked;
  AdEvent<AdValue> paid;
};

// One picture of a native advertisement and its size in pixels.
struct NativeTexture {
  std::string sprite;
  int width = 0;
  int height = 0;
};

// A loaded native advertisement, which the game draws itself: its headline and pictures. The
// objects that show its picture and its ad-choices icon are registered with it so that it
// counts their impressions and presses; a registration it refuses returns false.
class DirectNativeAd {
 public:
  virtual ~DirectNativeAd() = default;
  virtual std::string Headline() const = 0;
  virtual std::vector<NativeTexture> ImageTextures() const = 0;
  virtual bool RegisterImageGameObject(GameObject* object) = 0;
  virtual bool RegisterAdChoicesLogoObject(GameObject* object) = 0;
};

using BannerViewId = int;

class DirectSdk {
 public:
  virtual ~DirectSdk() = default;

  // Starts the network; DONE runs once it is ready (after any consent question it asks).
  virtual void Initialize(std::function<void()> done) = 0;
  // Whether the player's consent lets advertisements be asked for: always outside the GDPR
  // geography, there only once the player has agreed.
  virtual bool CanRequestAds() const = 0;

  // ---- Banners: views of the standard size at the bottom of the screen, shown once loaded ----
  virtual BannerViewId CreateBannerView(const std::string& unit) = 0;
  virtual void LoadBannerView(BannerViewId view, const AdRequest& request) = 0;
  virtual void ShowBannerView(BannerViewId view) = 0;
  virtual void HideBannerView(BannerViewId view) = 0;
  virtual void DestroyBannerView(BannerViewId view) = 0;
  AdEvent<BannerViewId> bannerLoaded;
  AdEvent<BannerViewId, AdError> bannerLoadFailed;

  // ---- Full-screen formats: DONE hears the advertisement, or an error and no advertisement ----
  using FullscreenLoaded = std::function<void(std::shared_ptr<DirectFullscreenAd>, std::optional<AdError>)>;
  virtual void LoadAppOpenAd(const std::string& unit, const AdRequest& request, FullscreenLoaded done) = 0;
  virtual void LoadInterstitialAd(const std::string& unit, const AdRequest& request, FullscreenLoaded done) = 0;

  // ---- Native advertisements ---------------------------------------------------------------
  virtual void LoadNativeAd(const std::string& unit, const AdRequest& request,
                            std::function<void(std::shared_ptr<DirectNativeAd>)> loaded,
                            std::function<void(AdError)> failed) = 0;
};

}  // namespace eng::ads
