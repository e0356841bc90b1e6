/*
 * Serves full-screen, native and banner advertisements to a game that asks for them without
 * mediation, borrowing the network's clock, fill decision, event queue and single full-screen
 * slot. A load only records when it is due; AnswerLoads has to be called again and again to settle
 * it, and posts the outcome to the network's queue. Full-screen advertisements are objects the
 * game holds and shows once, while banners are views kept here by id and drawn once they are both
 * shown and filled. Callbacks that may outlive this object reach it through a shared cell that its
 * destructor sets to null.
 */
#include "engine/platform/ads/local_direct_ads.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/ads/local_ad_network.h"

namespace eng::ads {

namespace {

constexpr const char* kBannerTemplate = "Ads/View";
constexpr const char* kCollapsibleTemplate = "Ads/CollapsibleBanner";
// Sizes are given in points and multiplied by this for the overlay: the 320 by 50 banner becomes
// 768 by 120.
constexpr float kPixelsPerPoint = 2.4f;  // as the mediation views
constexpr float kBannerWidthPoints = 320;
constexpr float kBannerHeightPoints = 50;
constexpr float kCollapsibleWidthPoints = 420;
constexpr double kImpressionValue = 0.004;  // US dollars, for every direct full-screen format

struct BannerCreative {
  const char* sprite;
  const char* headline;
};
constexpr std::array<BannerCreative, 3> kBannerCreatives = {{
    {"ad_level_08", "动动脑筋，小把戏等你来破解！"},
    {"ad_level_05", "每天一关，笑一笑更聪明"},
    {"ad_level_02", "五十个小机关，你能过几关？"},
}};

struct NativeCreative {
  NativeTexture texture;
  const char* headline;
};
// Our house native creatives: a picture (its size in pixels as the manifest rasterises it) and
// a headline.
const std::array<NativeCreative, 3> kNativeCreatives = {{
    {{"ad_native_cake", 1200, 627}, "甜甜蛋糕店，做个生日蛋糕"},
    {{"ad_native_cat", 1200, 627}, "猫咪藏在哪儿？快来找找"},
    {{"ad_native_chest", 800, 800}, "开宝箱赢金币，天天有惊喜"},
}};

}  // namespace

// A null object is refused and leaves the earlier registration in place; another object replaces
// it.
bool HouseNativeAd::RegisterImageGameObject(GameObject* object) {
  if (!object) return false;
  image_ = object;
  return true;
}

bool HouseNativeAd::RegisterAdChoicesLogoObject(GameObject* object) {
  if (!object) return false;
  adChoices_ = object;
  return true;
}

// ---- Full-screen advertisements ------------------------------------------------------------------

class LocalDirectAds::FullscreenAd : public DirectFullscreenAd, public std::enable_shared_from_this<FullscreenAd> {
 public:
  // The owner is a shared cell, not a plain pointer, because the game may keep this advertisement
  // longer than the network; once the cell is null, Show does nothing.
  FullscreenAd(std::shared_ptr<LocalDirectAds*> owner, AdFormat format, std::string unit)
      : owner_(std::move(owner)), format_(format), unit_(std::move(unit)) {}

  // True is no promise of a display: Show still refuses while another advertisement holds the
  // screen or when the display fails.
  bool CanShowAd() const override { return !shown_ && !destroyed_ && *owner_; }
  // Only sets a flag, which is checked when an event is delivered, so events already queued are
  // dropped too. An overlay that is open stays open.
  void Destroy() override { destroyed_ = true; }
  std::string ResponseInfo() const override {
    return fmt::format("{{network: {}, unit: {}, format: {}}}", LocalAdNetwork::kNetworkName, unit_, AdFormatName(format_));
  }

  void Show() override {
    LocalDirectAds* owner = *owner_;
    if (!owner) return;
    LocalAdNetwork& network = owner->network_;
    auto fail = [&](const char* why) {
      log::Info("Ad network: direct {} {} not shown: {}", AdFormatName(format_), unit_, why);
      Send([message = std::string(why)](FullscreenAd& ad) { ad.failedToShow(AdError{message}); });
    };
    if (destroyed_) return fail("the advertisement was destroyed");
    if (shown_) return fail("the advertisement was shown already");
    // Set ahead of the two checks below, so a refusal by either of them uses the advertisement up
    // and the game has to load another.
    shown_ = true;  // an advertisement shows once
    if (network.showing_) return fail("another advertisement is on screen");
    if (network.DisplayFails()) return fail("the creative could not be played");
    const AdInfo info = network.InfoFor(format_, unit_, "");
    // The network keeps these listeners while the overlay is open. A strong pointer in them would
    // keep the advertisement alive after the game let go of it.
    std::weak_ptr<FullscreenAd> weak = weak_from_this();
    network.OpenFullscreen(format_, unit_, info, [weak] {
      if (auto ad = weak.lock(); ad && !ad->destroyed_) ad->clicked();
    }, [weak] {
      if (auto ad = weak.lock(); ad && !ad->destroyed_) ad->closed();
    });
    // One queued event carries all three calls, so they arrive in this order and after Show has
    // returned.
    Send([](FullscreenAd& ad) {
      ad.opened();
      ad.impressionRecorded();
      ad.paid(AdValue{kImpressionValue, "USD"});
    });
  }

 private:
  // Events come from the network's next frame, and not at all once the advertisement is dropped.
  void Send(std::function<void(FullscreenAd&)> event) {
    LocalDirectAds* owner = *owner_;
    if (!owner) return;
    std::weak_ptr<FullscreenAd> weak = weak_from_this();
    owner->network_.Post([weak, event = std::move(event)] {
      if (auto ad = weak.lock(); ad && !ad->destroyed_) event(*ad);
    });
  }

  std::shared_ptr<LocalDirectAds*> owner_;
  AdFormat format_;
  std::string unit_;
  bool shown_ = false;
  bool destroyed_ = false;
};

// ---- Initialisation and consent --------------------------------------------------------------

LocalDirectAds::LocalDirectAds(LocalAdNetwork& network) : network_(network) {}

// Listeners and advertisements share the cell and can outlive this object; they read the null and
// stop.
LocalDirectAds::~LocalDirectAds() { *self_ = nullptr; }

// The network asks the consent question once, whichever interface starts it first.
void LocalDirectAds::Initialize(std::function<void()> done) {
  // Even when the network is ready, the answer goes through the queue, so done never runs inside
  // this call.
  if (network_.IsInitialized()) {
    network_.Post([done] { if (done) done(); });
    return;
  }
  // Stored before Initialize is called, so that NetworkReady finds it even if it is reached from
  // within that call.
  waitingForReady_.push_back(std::move(done));
  network_.Initialize();
}

void LocalDirectAds::NetworkReady() {
  // The list is emptied as it is read, so a second call would not answer the same callers twice.
  for (auto& done : std::exchange(waitingForReady_, {}))
    network_.Post([done] { if (done) done(); });
}

// Outside the GDPR geography this is true without an answer; inside it, a question not yet
// answered counts as a refusal.
bool LocalDirectAds::CanRequestAds() const {
  return ConsentGeographyFor(network_.Settings().region) != ConsentGeography::Gdpr ||
         network_.consent_.Answer().value_or(false);
}

// ---- Loads -----------------------------------------------------------------------------------

void LocalDirectAds::LoadFullscreen(AdFormat format, const std::string& unit, FullscreenLoaded done) {
  // A load asked for at 12.0 with loadSeconds 1 is due from 13.0. The two nulls are the native
  // callbacks.
  loads_.push_back({format, unit, network_.Now() + network_.Settings().loadSeconds, std::move(done), nullptr, nullptr});
}

void LocalDirectAds::LoadAppOpenAd(const std::string& unit, const AdRequest&, FullscreenLoaded done) {
  LoadFullscreen(AdFormat::AppOpen, unit, std::move(done));
}

void LocalDirectAds::LoadInterstitialAd(const std::string& unit, const AdRequest&, FullscreenLoaded done) {
  LoadFullscreen(AdFormat::Interstitial, unit, std::move(done));
}

// Leaves the full-screen callback null, and that, not the format, is what sends AnswerLoads down
// its native branch.
void LocalDirectAds::LoadNativeAd(const std::string& unit, const AdRequest&,
                                  std::function<void(std::shared_ptr<DirectNativeAd>)> loaded,
                                  std::function<void(AdError)> failed) {
  // Native advertisements have no format of the mediation kind; the banner's stands in.
  loads_.push_back({AdFormat::Banner, unit, network_.Now() + network_.Settings().loadSeconds, nullptr, std::move(loaded),
                    std::move(failed)});
}

void LocalDirectAds::AnswerLoads() {
  // Due loads are moved out of the list before being answered; the others stay for a later call.
  std::vector<PendingLoad> due;
  std::erase_if(loads_, [&](PendingLoad& load) {
    if (network_.Now() < load.answerAt) return false;
    due.push_back(std::move(load));
    return true;
  });
  for (PendingLoad& load : due) {
    // Initialisation is checked when the answer falls due, so a load asked for too early can still
    // fill if the network becomes ready during the wait.
    const bool fills = network_.IsInitialized() && network_.Fills();
    if (load.fullscreen) {
      std::shared_ptr<FullscreenAd> ad;
      if (fills) ad = std::make_shared<FullscreenAd>(self_, load.format, load.unit);
      network_.Post([done = std::move(load.fullscreen), ad] {
        if (ad) done(ad, std::nullopt);
        else done(nullptr, AdError{"No fill"});
      });
    } else if (fills) {
      // The counter moves only on a fill, and the remainder keeps it in the table: counts 3, 4 and
      // 5 pick entries 0, 1 and 2.
      const NativeCreative& creative = kNativeCreatives[nextNative_++ % kNativeCreatives.size()];
      auto ad = std::make_shared<HouseNativeAd>(creative.headline, std::vector<NativeTexture>{creative.texture});
      network_.Post([loaded = std::move(load.nativeLoaded), ad] { if (loaded) loaded(ad); });
    } else {
      network_.Post([failed = std::move(load.nativeFailed)] { if (failed) failed(AdError{"No fill"}); });
    }
  }
  for (auto& [id, view] : views_) {
    if (!view.loading || network_.Now() < view.answerAt) continue;
    // Cleared whatever the outcome, so each load gets one answer and a failed view waits for the
    // next LoadBannerView. A failure leaves an earlier fill as it was.
    view.loading = false;
    if (network_.IsInitialized() && network_.Fills()) {
      view.filled = true;
      // Each fill of a collapsible view opens large again, even if the player collapsed the one
      // before.
      view.expanded = view.collapsible;
      view.creative = network_.nextCreative_++;
      network_.Post([this, id = id] { bannerLoaded(id); });
      // A hidden view keeps its fill, and ShowBannerView presents it later.
      if (view.shown) Present(id, view);
    } else {
      network_.Post([this, id = id] { bannerLoadFailed(id, AdError{"No fill"}); });
    }
  }
}

// ---- Banner views ----------------------------------------------------------------------------

BannerViewId LocalDirectAds::CreateBannerView(const std::string& unit) {
  // Only reserves the id and the unit; nothing loads or appears until the game asks for it.
  const BannerViewId id = nextView_++;
  views_[id].unit = unit;
  return id;
}

void LocalDirectAds::LoadBannerView(BannerViewId id, const AdRequest& request) {
  auto it = views_.find(id);
  if (it == views_.end()) return;
  View& view = it->second;
  const auto collapsible = request.extras.find("collapsible");
  // A missing entry or any value other than "bottom" gives the plain banner. Each load decides
  // this anew.
  view.collapsible = collapsible != request.extras.end() && collapsible->second == "bottom";
  view.loading = true;
  // Loading again during the wait starts the wait over, and the two requests share one answer.
  view.answerAt = network_.Now() + network_.Settings().loadSeconds;
}

void LocalDirectAds::ShowBannerView(BannerViewId id) {
  auto it = views_.find(id);
  // A view already shown is left alone, so its overlay is not built a second time.
  if (it == views_.end() || it->second.shown) return;
  it->second.shown = true;
  if (it->second.filled) Present(id, it->second);
}

void LocalDirectAds::HideBannerView(BannerViewId id) {
  auto it = views_.find(id);
  if (it == views_.end()) return;
  // The fill and the expanded state survive hiding, so showing the view again needs no new load.
  it->second.shown = false;
  it->second.overlay.Close();
}

// A pending load lives in the view and goes with it; listeners that look the id up later find
// nothing.
void LocalDirectAds::DestroyBannerView(BannerViewId id) { views_.erase(id); }

// Builds a new overlay in place of the old one, from a different template for each look. Callers
// make sure the view is shown and filled.
void LocalDirectAds::Present(BannerViewId id, View& view) {
  const BannerCreative& creative = kBannerCreatives[view.creative % kBannerCreatives.size()];
  if (view.expanded) {
    view.overlay = AdOverlay(network_.engine_, kCollapsibleTemplate);
    const Vec2 size{kCollapsibleWidthPoints * kPixelsPerPoint, kCollapsibleHeightPoints * kPixelsPerPoint};
    view.overlay.SetSize("Frame", size);
    view.height = size.y;
    // The listener keeps the cell and the id instead of the view, which may be destroyed before a
    // press.
    view.overlay.OnClick("Frame/Collapse", [self = self_, id] {
      if (LocalDirectAds* ads = *self) ads->Collapse(id);
    });
  } else {
    view.overlay = AdOverlay(network_.engine_, kBannerTemplate);
    const Vec2 size{kBannerWidthPoints * kPixelsPerPoint, kBannerHeightPoints * kPixelsPerPoint};
    view.overlay.SetSize("Frame", size);
    view.height = size.y;
  }
  view.overlay.SetSprite("Frame/Creative", creative.sprite);
  view.overlay.SetText("Frame/Headline", creative.headline);
  view.overlay.OnClick("Frame", [unit = view.unit] { log::Info("Ad network: direct banner {} clicked", unit); });
}

void LocalDirectAds::Collapse(BannerViewId id) {
  auto it = views_.find(id);
  // A second press before the small banner appears finds expanded already false and ends here.
  if (it == views_.end() || !it->second.expanded) return;
  log::Info("Ad network: direct banner {} collapsed", it->second.unit);
  it->second.expanded = false;
  // The press that collapsed it is still being handled by the control; the new look comes after.
  network_.Post([self = self_, id] {
    LocalDirectAds* ads = *self;
    if (!ads) return;
    auto view = ads->views_.find(id);
    // The view may have been hidden since the press; it then stays closed, and the next
    // ShowBannerView builds the small look.
    if (view != ads->views_.end() && view->second.shown && view->second.filled) ads->Present(id, view->second);
  });
}

// The pointer leads into the stored view, so it must not be kept past that view's destruction.
const AdOverlay* LocalDirectAds::BannerOnScreen() const {
  for (const auto& [id, view] : views_)
    if (view.overlay.IsOpen()) return &view.overlay;
  return nullptr;
}

// False as soon as Collapse has run, although the large overlay stays up until the queued event
// replaces it.
bool LocalDirectAds::BannerExpanded() const {
  for (const auto& [id, view] : views_)
    if (view.overlay.IsOpen() && view.expanded) return true;
  return false;
}

// Takes the tallest open view, not the sum, and gives 0 when none is open; one plain banner gives
// 120.
float LocalDirectAds::BottomViewHeight() const {
  float height = 0;
  for (const auto& [id, view] : views_)
    if (view.overlay.IsOpen()) height = std::max(height, view.height);
  return height;
}

}  // namespace eng::ads
