#pragma once
// The direct formats of our local advertisement network (DirectSdk): app-open advertisements and
// the standby interstitial shown as the network's full-screen overlay (one full-screen
// advertisement at a time across both interfaces), banner views at the bottom of the screen (a
// collapsible one opens large, with a control that collapses it to the standard banner), and
// native advertisements: our house creatives, a picture and a headline, which the game draws
// itself. Loads answer after the network's load time and fill by its mode; consent is the
// network's one answer. Part of LocalAdNetwork, which owns it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ads/ad_overlay.h"
#include "engine/platform/ads/direct_sdk.h"

namespace eng::ads {

class LocalAdNetwork;

// A house native advertisement: what our network serves, and what tests hand the game.
class HouseNativeAd : public DirectNativeAd {
 public:
  HouseNativeAd(std::string headline, std::vector<NativeTexture> textures)
      : headline_(std::move(headline)), textures_(std::move(textures)) {}
  std::string Headline() const override { return headline_; }
  std::vector<NativeTexture> ImageTextures() const override { return textures_; }
  bool RegisterImageGameObject(GameObject* object) override;
  bool RegisterAdChoicesLogoObject(GameObject* object) override;
  GameObject* ImageObject() const { return image_; }
  GameObject* AdChoicesObject() const { return adChoices_; }

 private:
  std::string headline_;
  std::vector<NativeTexture> textures_;
  GameObject* image_ = nullptr;
  GameObject* adChoices_ = nullptr;
};

class LocalDirectAds : public DirectSdk {
 public:
  // The collapsible banner's first, larger look, in points (the plain banner is 320 × 50).
  static constexpr float kCollapsibleHeightPoints = 220;

  explicit LocalDirectAds(LocalAdNetwork& network);
  ~LocalDirectAds() override;

  void Initialize(std::function<void()> done) override;
  bool CanRequestAds() const override;

  BannerViewId CreateBannerView(const std::string& unit) override;
  void LoadBannerView(BannerViewId view, const AdRequest& request) override;
  void ShowBannerView(BannerViewId view) override;
  void HideBannerView(BannerViewId view) override;
  void DestroyBannerView(BannerViewId view) override;

  void LoadAppOpenAd(const std::string& unit, const AdRequest& request, FullscreenLoaded done) override;
  void LoadInterstitialAd(const std::string& unit, const AdRequest& request, FullscreenLoaded done) override;
  void LoadNativeAd(const std::string& unit, const AdRequest& request,
                    std::function<void(std::shared_ptr<DirectNativeAd>)> loaded,
                    std::function<void(AdError)> failed) override;

  // ---- What a player sees (the bot, tests and the screenshot tool look here) -----------------
  // Banner views that exist, shown or not.
  int BannerViewCount() const { return static_cast<int>(views_.size()); }
  // The banner on screen, if any, and whether it is the collapsible one still at its large look.
  const AdOverlay* BannerOnScreen() const;
  bool BannerExpanded() const;
  float BottomViewHeight() const;

 private:
  friend class LocalAdNetwork;
  class FullscreenAd;
  struct View {
    std::string unit;
    bool collapsible = false;
    bool loading = false;
    bool filled = false;
    bool shown = true;
    bool expanded = false;
    double answerAt = 0;
    int creative = 0;
    float height = 0;
    AdOverlay overlay;
  };
  struct PendingLoad {
    AdFormat format;
    std::string unit;
    double answerAt;
    FullscreenLoaded fullscreen;
    std::function<void(std::shared_ptr<DirectNativeAd>)> nativeLoaded;
    std::function<void(AdError)> nativeFailed;
  };

  void NetworkReady();
  void AnswerLoads();
  void LoadFullscreen(AdFormat format, const std::string& unit, FullscreenLoaded done);
  void Present(BannerViewId id, View& view);
  void Collapse(BannerViewId id);

  LocalAdNetwork& network_;
  std::vector<std::function<void()>> waitingForReady_;
  std::map<BannerViewId, View> views_;
  BannerViewId nextView_ = 1;
  std::vector<PendingLoad> loads_;
  int nextNative_ = 0;
  std::shared_ptr<LocalDirectAds*> self_ = std::make_shared<LocalDirectAds*>(this);
};

}  // namespace eng::ads
