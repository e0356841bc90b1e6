#pragma once
// Our own advertisement network, playing house advertisements (pictures of our levels with a
// headline) in every format the game asks for. Loads answer after loadSeconds of real time and
// fill or fail by the mode; a full-screen advertisement is an overlay over everything that pauses
// the game under it (the time scale is 0 while it shows), counts down on the real frame clock and
// shows its close control when the countdown allows (the game's music waits too); a rewarded video grants its reward when its
// countdown ends, and closing it before grants nothing. Banner and rectangle are views at the
// bottom of the screen. In the GDPR geography the consent question is asked once at
// initialisation, and the answer kept in the data folder. Every event is queued and delivered
// from the engine's frame, on the main thread. The back button (Escape) over a full-screen
// advertisement is its own: it closes it once its close control shows, and does nothing before.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/ads/ad_overlay.h"
#include "engine/platform/ads/consent_store.h"
#include "engine/platform/ads/local_ad_settings.h"
#include "engine/platform/ads/local_direct_ads.h"
#include "engine/platform/ads/mediation_sdk.h"

namespace eng::ads {

class LocalAdNetwork : public MediationSdk, public FrameHook {
 public:
  static constexpr const char* kNetworkName = "house";
  static constexpr float kViewRetrySeconds = 10;  // a view that found no fill tries again

  LocalAdNetwork(Engine& engine, LocalAdSettings settings);
  ~LocalAdNetwork() override;
  LocalAdNetwork(const LocalAdNetwork&) = delete;
  LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

  std::string MediationName() const override { return "localads"; }
  void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  bool HasUserConsent() const override { return consent_.Answer().value_or(false); }
  void ShowCmpForExistingUser(std::function<void(std::optional<AdError>)> done) override;

  void LoadInterstitial(const std::string& unit) override { Load(AdFormat::Interstitial, unit); }
  bool IsInterstitialReady(const std::string& unit) const override { return IsReady(AdFormat::Interstitial, unit); }
  void ShowInterstitial(const std::string& unit, const std::string& placement, const std::string&) override {
    Show(AdFormat::Interstitial, unit, placement);
  }
  void LoadRewardedAd(const std::string& unit) override { Load(AdFormat::Rewarded, unit); }
  bool IsRewardedAdReady(const std::string& unit) const override { return IsReady(AdFormat::Rewarded, unit); }
  void ShowRewardedAd(const std::string& unit, const std::string& placement, const std::string&) override {
    Show(AdFormat::Rewarded, unit, placement);
  }
  void LoadAppOpenAd(const std::string& unit) override { Load(AdFormat::AppOpen, unit); }
  bool IsAppOpenAdReady(const std::string& unit) const override { return IsReady(AdFormat::AppOpen, unit); }
  void ShowAppOpenAd(const std::string& unit, const std::string& placement) override {
    Show(AdFormat::AppOpen, unit, placement);
  }

  void CreateBanner(const std::string& unit, ViewPosition position) override { CreateView(AdFormat::Banner, unit, position); }
  void SetBannerWidth(const std::string& unit, float width) override;
  void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) override;
  void SetBannerBackgroundColor(const std::string& unit, Color color) override;
  void ShowBanner(const std::string& unit) override { SetViewShown(AdFormat::Banner, unit, true); }
  void HideBanner(const std::string& unit) override { SetViewShown(AdFormat::Banner, unit, false); }
  void CreateMRec(const std::string& unit, ViewPosition position) override { CreateView(AdFormat::MRec, unit, position); }
  void ShowMRec(const std::string& unit) override { SetViewShown(AdFormat::MRec, unit, true); }
  void HideMRec(const std::string& unit) override { SetViewShown(AdFormat::MRec, unit, false); }
  float BottomViewHeight() const override;

  void BeforeUpdate(Engine& engine) override;

  // ---- What a player sees (the autoplay bot and tests look here) ----------------------------
  struct FullscreenState {
    AdFormat format;
    bool closeVisible;
    bool countdownDone;
  };
  std::optional<FullscreenState> Fullscreen() const;
  // The overlay on screen now, if any: the full-screen advertisement or the consent question.
  const AdOverlay* FullscreenOverlay() const { return showing_ ? &showing_->overlay : nullptr; }
  const AdOverlay* ConsentDialog() const { return consentDialog_.IsOpen() ? &consentDialog_ : nullptr; }
  // Whether the view of FORMAT (banner or rectangle) is on screen.
  bool ViewOnScreen(AdFormat format) const;
  const LocalAdSettings& Settings() const { return settings_; }

  // The formats of the network the game uses without mediation, served by this same network: one
  // full-screen advertisement at a time across both, and one consent answer.
  LocalDirectAds& Direct() { return *direct_; }
  const LocalDirectAds& Direct() const { return *direct_; }

 private:
  using Key = std::pair<AdFormat, std::string>;
  struct Unit {
    bool loading = false;
    bool ready = false;
    double answerAt = 0;
  };
  struct View {
    bool shown = false;
    bool filled = false;
    bool loading = false;
    double answerAt = 0;
    float width = 0;  // points; 0 keeps the format's own
    Color background{1, 1, 1, 1};
    int creative = 0;
    float height = 0;  // on screen, in units of the 1080 × 1920 reference
    AdOverlay overlay;
  };
  friend class LocalDirectAds;
  struct Showing {
    AdFormat format;
    std::string unit;
    AdInfo info;
    double startedAt = 0;
    bool rewardGranted = false;
    float pausedTimeScale = 1;
    AdOverlay overlay;
    bool musicWasPaused = true;
    // A direct advertisement's own listeners, in place of the mediation events.
    std::function<void()> onClick;
    std::function<void()> onClose;
  };

  double Now() const { return engine_.GetTime().unscaledTime; }
  bool Fills();
  // In the flaky mode, some displays fail.
  bool DisplayFails();
  AdInfo InfoFor(AdFormat format, const std::string& unit, const std::string& placement) const;
  FullscreenEvents& EventsOf(AdFormat format);
  void Post(std::function<void()> event) { queue_.push_back(std::move(event)); }

  void FinishInitialization();
  void AskConsent(std::function<void(bool)> answered);

  void Load(AdFormat format, const std::string& unit);
  bool IsReady(AdFormat format, const std::string& unit) const;
  void AnswerLoads();
  void Show(AdFormat format, const std::string& unit, const std::string& placement);
  void OpenFullscreen(AdFormat format, const std::string& unit, const AdInfo& info,
                      std::function<void()> onClick = nullptr, std::function<void()> onClose = nullptr);
  void TickFullscreen();
  void CloseFullscreen();
  // The back button over a full-screen advertisement or the consent question.
  void AnswerBack();

  void CreateView(AdFormat format, const std::string& unit, ViewPosition position);
  View* FindView(AdFormat format, const std::string& unit);
  void SetViewShown(AdFormat format, const std::string& unit, bool shown);
  void AnswerViewLoads();
  void PresentView(AdFormat format, const std::string& unit, View& view);

  Engine& engine_;
  LocalAdSettings settings_;
  ConsentStore consent_;
  std::string sdkKey_;
  bool initializing_ = false;
  bool initialized_ = false;
  std::map<Key, Unit> units_;
  std::map<Key, View> views_;
  std::optional<Showing> showing_;
  AdOverlay consentDialog_;
  int nextCreative_ = 0;
  std::mt19937_64 fills_;
  std::vector<std::function<void()>> queue_;
  // Listeners of the overlays' controls check it, so a press after the network is gone is ignored.
  std::shared_ptr<LocalAdNetwork*> self_ = std::make_shared<LocalAdNetwork*>(this);
  std::unique_ptr<LocalDirectAds> direct_;
};

}  // namespace eng::ads
