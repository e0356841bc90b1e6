/*
 * Plays an advertisement network inside the game, with overlays for advertisements and settings
 * that decide which loads succeed. Load and CreateView only note when an answer is due;
 * BeforeUpdate answers what is due, moves the countdown on and then runs the queued events.
 * Listeners are reached through Post, so they do not run inside the call that caused the event.
 * Both requests are ignored until initialisation is finished, which may wait for the consent
 * question. One full-screen advertisement at a time lives in showing_, and views live in a map by
 * format and unit.
 */
#include "engine/platform/ads/local_ad_network.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/audio/music_channel.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"

namespace eng::ads {

namespace {

constexpr const char* kFullscreenTemplate = "Ads/Fullscreen";
constexpr const char* kViewTemplate = "Ads/View";
constexpr const char* kConsentTemplate = "Ads/Consent";
constexpr float kFlakyFill = 0.5f;
constexpr float kFlakyDisplay = 0.8f;
// Reference pixels per point: a phone a little under 360 points wide, and a rectangle that leaves
// the screen above it room for a panel.
constexpr float kPixelsPerPoint = 2.4f;

struct Creative {
  const char* sprite;
  const char* headline;
};
constexpr std::array<Creative, 3> kCreatives = {{
    {"ad_level_02", "冰淇淋要几个球？来挑战吧！"},
    {"ad_level_05", "小鸟藏在哪里？你能找到吗？"},
    {"ad_level_08", "小把戏，大脑洞：免费来玩！"},
}};

// What an impression earns, in US dollars.
double RevenueOf(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return 0.012;
    case AdFormat::Rewarded: return 0.02;
    case AdFormat::Banner: return 0.0008;
    case AdFormat::MRec: return 0.002;
    case AdFormat::AppOpen: return 0.008;
  }
  return 0;
}

// The view's size in points when the game sets none (the standard banner and rectangle).
Vec2 PointsOf(AdFormat format) { return format == AdFormat::MRec ? Vec2{300, 250} : Vec2{320, 50}; }

}  // namespace

LocalAdNetwork::LocalAdNetwork(Engine& engine, LocalAdSettings settings)
    : engine_(engine), settings_(std::move(settings)), consent_(settings_.dataDir), fills_(settings_.seed),
      direct_(std::make_unique<LocalDirectAds>(*this)) {
  engine_.AddFrameHook(this);
}

// Button handlers hold a copy of self_, so clearing what it points to turns a press that comes
// later into nothing instead of a call on a destroyed network.
LocalAdNetwork::~LocalAdNetwork() {
  *self_ = nullptr;
  engine_.RemoveFrameHook(this);
}

// Random numbers are drawn only in Flaky mode, where about half the loads succeed. The generator
// is seeded from the settings, so the same calls in the same order get the same answers.
bool LocalAdNetwork::Fills() {
  switch (settings_.mode) {
    case AdsMode::On: return true;
    case AdsMode::Flaky: return std::uniform_real_distribution<float>(0, 1)(fills_) < kFlakyFill;
    case AdsMode::Fail:
    case AdsMode::Off: return false;
  }
  return false;
}

// Fails about one show in five in Flaky mode and none in the others. It draws from the same
// generator as Fills, so shows shift the later load results too.
bool LocalAdNetwork::DisplayFails() {
  return settings_.mode == AdsMode::Flaky && std::uniform_real_distribution<float>(0, 1)(fills_) >= kFlakyDisplay;
}

AdInfo LocalAdNetwork::InfoFor(AdFormat format, const std::string& unit, const std::string& placement) const {
  return AdInfo{placement, kNetworkName, unit, std::string(AdFormatName(format)), RevenueOf(format)};
}

FullscreenEvents& LocalAdNetwork::EventsOf(AdFormat format) {
  if (format == AdFormat::Rewarded) return rewarded;
  if (format == AdFormat::AppOpen) return appOpen;
  return interstitial;
}

// ---- Initialisation and consent ---------------------------------------------------------------

void LocalAdNetwork::Initialize() {
  if (initializing_ || initialized_) return;
  initializing_ = true;
  log::Info("Ad network: starting, region {}, mode {}", settings_.region.empty() ? "unknown" : settings_.region,
            settings_.mode == AdsMode::On ? "on" : settings_.mode == AdsMode::Flaky ? "flaky" : "fail");
  // A stored refusal is an answer too, so only a player in the GDPR geography with no stored
  // answer is asked. While the question is up initializing_ stays true, and a second Initialize
  // does nothing.
  if (ConsentGeographyFor(settings_.region) == ConsentGeography::Gdpr && !consent_.Answer()) {
    AskConsent([this](bool) { FinishInitialization(); });
    return;
  }
  FinishInitialization();
}

void LocalAdNetwork::FinishInitialization() {
  initializing_ = false;
  initialized_ = true;
  const SdkConfiguration configuration{settings_.region, ConsentGeographyFor(settings_.region)};
  // The flag is set before this event runs, so a listener may call Load straight from it.
  Post([this, configuration] { initialized(configuration); });
  direct_->NetworkReady();
}

void LocalAdNetwork::AskConsent(std::function<void(bool)> answered) {
  consentDialog_ = AdOverlay(engine_, kConsentTemplate);
  auto answer = [self = self_, answered](bool consented) {
    LocalAdNetwork* network = *self;
    // The first press decides: it closes the dialog, so a second press on either button finds it
    // closed and stops here.
    if (!network || !network->consentDialog_.IsOpen()) return;
    log::Info("Ad consent: {}", consented ? "given" : "refused");
    // The answer is stored before the callback runs, so whatever follows already sees the new
    // consent.
    network->consent_.Store(consented);
    network->consentDialog_.Close();
    answered(consented);
  };
  consentDialog_.OnClick("Panel/Agree", [answer] { answer(true); });
  consentDialog_.OnClick("Panel/Refuse", [answer] { answer(false); });
}

// Asks whatever the region and even when an answer is stored, so the player can change it. DONE
// gets no error after either answer, and an error if the question is already up.
void LocalAdNetwork::ShowCmpForExistingUser(std::function<void(std::optional<AdError>)> done) {
  if (consentDialog_.IsOpen()) {
    Post([done] { if (done) done(AdError{"The consent question is already on screen"}); });
    return;
  }
  AskConsent([this, done](bool) {
    Post([done] { if (done) done(std::nullopt); });
  });
}

// ---- Full-screen formats ----------------------------------------------------------------------

void LocalAdNetwork::Load(AdFormat format, const std::string& unit) {
  if (!initialized_) return;
  Unit& u = units_[{format, unit}];
  // A unit holds at most one advertisement, and asking again while it loads or waits to be shown
  // changes nothing, not even the due time.
  if (u.loading || u.ready) return;
  u.loading = true;
  u.answerAt = Now() + settings_.loadSeconds;
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string& unit) const {
  auto it = units_.find({format, unit});
  return it != units_.end() && it->second.ready;
}

void LocalAdNetwork::AnswerLoads() {
  for (auto& [key, u] : units_) {
    if (!u.loading || Now() < u.answerAt) continue;
    // The unit is free again before its event runs, so a listener hearing loadFailed can call Load
    // at once. Nothing is retried here on its own.
    u.loading = false;
    // Named copies, not a structured binding: the lambdas below capture them.
    const AdFormat format = key.first;
    const std::string unit = key.second;
    FullscreenEvents& events = EventsOf(format);
    if (Fills()) {
      u.ready = true;
      const AdInfo info = InfoFor(format, unit, "");
      Post([&events, unit, info] { events.loaded(unit, info); });
    } else {
      Post([&events, unit] { events.loadFailed(unit, AdError{"No fill"}); });
    }
  }
}

// The checks run from cheapest loss to dearest. With nothing loaded, or another advertisement up,
// the unit is left as it was and can still be shown later if it was ready. A display failure comes
// after ready is cleared, so it uses the advertisement up and a new Load is needed.
void LocalAdNetwork::Show(AdFormat format, const std::string& unit, const std::string& placement) {
  FullscreenEvents& events = EventsOf(format);
  const AdInfo info = InfoFor(format, unit, placement);
  auto fail = [&](const char* why) {
    log::Info("Ad network: {} {} not shown: {}", AdFormatName(format), unit, why);
    Post([&events, unit, info, message = std::string(why)] { events.displayFailed(unit, AdError{message}, info); });
  };
  auto it = units_.find({format, unit});
  if (it == units_.end() || !it->second.ready) return fail("nothing is loaded");
  if (showing_) return fail("another advertisement is on screen");
  it->second.ready = false;  // an advertisement shows once
  if (DisplayFails()) return fail("the creative could not be played");
  OpenFullscreen(format, unit, info);
  // Both events share one queue entry, so displayed comes before revenuePaid with nothing between
  // them.
  Post([&events, unit, info] {
    events.displayed(unit, info);
    events.revenuePaid(unit, info);
  });
}

// Shared opening path for full-screen advertisements. When onClick or onClose is given, it takes
// the place of the format's clicked or hidden event.
void LocalAdNetwork::OpenFullscreen(AdFormat format, const std::string& unit, const AdInfo& info,
                                    std::function<void()> onClick, std::function<void()> onClose) {
  // The time scale is saved here, before it is set to 0 below, so that closing gives back the
  // game's own value, even if that was already 0.
  Showing showing{format, unit, info, Now(), false, engine_.GetTime().timeScale,
                  AdOverlay(engine_, kFullscreenTemplate), true, std::move(onClick), std::move(onClose)};
  // Full-screen advertisements and views share one counter, so the pictures take turns: count 4
  // picks index 1 of the three.
  const Creative& creative = kCreatives[nextCreative_++ % kCreatives.size()];
  AdOverlay& overlay = showing.overlay;
  overlay.SetSprite("Card/Creative", creative.sprite);
  overlay.SetText("Card/Headline", creative.headline);
  overlay.SetText("Note", format == AdFormat::Rewarded ? "看完视频即可获得奖励" : format == AdFormat::AppOpen ? "欢迎回来！" : "");
  // A rewarded video can be left early, without its reward; the other formats show their close
  // control only when the countdown ends.
  overlay.SetActive("Close", format == AdFormat::Rewarded);
  auto click = [self = self_] {
    LocalAdNetwork* network = *self;
    if (!network || !network->showing_) return;
    const Showing& s = *network->showing_;
    log::Info("Ad network: {} {} clicked", AdFormatName(s.format), s.unit);
    if (s.onClick) return network->Post(s.onClick);
    FullscreenEvents& events = network->EventsOf(s.format);
    network->Post([&events, unit = s.unit, info = s.info] { events.clicked(unit, info); });
  };
  overlay.OnClick("Card/Creative", click);
  overlay.OnClick("Card/Action", click);
  overlay.OnClick("Close", [self = self_] {
    if (LocalAdNetwork* network = *self) network->CloseFullscreen();
  });
  // The game stops under the advertisement, its music too; the countdown runs on the real clock.
  engine_.GetTime().timeScale = 0;
  if (Audio* audio = engine_.GetAudio()) {
    // Remembered so that closing does not start music the game itself had paused.
    showing.musicWasPaused = audio->Music().IsPaused();
    audio->Music().Pause();
  }
  showing_ = std::move(showing);
  // Fills in the countdown at once, so the template's own text is not left up until the next
  // frame.
  TickFullscreen();
}

void LocalAdNetwork::TickFullscreen() {
  if (!showing_) return;
  Showing& s = *showing_;
  // Rounding up keeps a number on screen for the whole of its second: with 5 s started at 100, the
  // clock at 101.3 leaves 3.7 and shows 4. At 105 nothing is left, and the countdown hides. A
  // length of 0 is over at the first call.
  const double left = settings_.countdownSeconds - (Now() - s.startedAt);
  const bool done = left <= 0;
  s.overlay.SetText("Countdown/Text", done ? "" : fmt::format("{}", static_cast<int>(std::ceil(left))));
  s.overlay.SetActive("Countdown", !done);
  if (!done) return;
  s.overlay.SetActive("Close", true);
  // This runs every frame while the advertisement stays up, so the flag is what keeps the reward
  // to one. It is paid when the countdown ends, not when the player closes.
  if (s.format == AdFormat::Rewarded && !s.rewardGranted) {
    s.rewardGranted = true;
    s.overlay.SetText("Note", "奖励已获得");
    Post([this, unit = s.unit, info = s.info] { rewarded.receivedReward(unit, Reward{"reward", 1}, info); });
  }
}

void LocalAdNetwork::CloseFullscreen() {
  if (!showing_) return;
  // The record is taken out and showing_ emptied first, so a second close finds nothing, and a
  // listener hearing hidden can show the next advertisement.
  Showing s = std::move(*showing_);
  showing_.reset();
  s.overlay.Close();
  engine_.GetTime().timeScale = s.pausedTimeScale;
  if (Audio* audio = engine_.GetAudio(); audio && !s.musicWasPaused) audio->Music().UnPause();
  log::Info("Ad network: {} {} closed{}", AdFormatName(s.format), s.unit,
            s.format == AdFormat::Rewarded && !s.rewardGranted ? " before its end, no reward" : "");
  if (s.onClose) return Post(std::move(s.onClose));
  FullscreenEvents& events = EventsOf(s.format);
  Post([&events, unit = s.unit, info = s.info] { events.hidden(unit, info); });
}

// The last two values differ for a rewarded video: its close control is active from the start,
// while the countdown may still be running.
std::optional<LocalAdNetwork::FullscreenState> LocalAdNetwork::Fullscreen() const {
  if (!showing_) return std::nullopt;
  const bool done = Now() - showing_->startedAt >= settings_.countdownSeconds;
  return FullscreenState{showing_->format, showing_->overlay.IsActive("Close"), done};
}

// ---- Views ------------------------------------------------------------------------------------

void LocalAdNetwork::CreateView(AdFormat format, const std::string& unit, ViewPosition) {
  if (!initialized_) return;
  View& view = views_[{format, unit}];
  // Creating a unit that is loading or filled changes nothing, so callers may repeat the call.
  if (view.loading || view.filled) return;
  view.loading = true;
  view.answerAt = Now() + settings_.loadSeconds;
}

LocalAdNetwork::View* LocalAdNetwork::FindView(AdFormat format, const std::string& unit) {
  auto it = views_.find({format, unit});
  return it == views_.end() ? nullptr : &it->second;
}

void LocalAdNetwork::SetBannerWidth(const std::string& unit, float width) {
  // Only the record changes. A banner already on screen keeps its size until it is hidden and
  // shown again, and the background colour below works the same way.
  if (View* view = FindView(AdFormat::Banner, unit)) view->width = width;
}

void LocalAdNetwork::SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
  // Our banners are of one fixed size; the parameter is kept only in the log.
  if (FindView(AdFormat::Banner, unit)) log::Info("Ad network: banner {} {} = {}", unit, key, value);
}

void LocalAdNetwork::SetBannerBackgroundColor(const std::string& unit, Color color) {
  if (View* view = FindView(AdFormat::Banner, unit)) view->background = color;
}

// A view shown before its load is answered just remembers the wish, and AnswerViewLoads presents
// it once filled. Hiding removes the overlay but keeps the fill, so showing it again needs no new
// load and brings the same picture.
void LocalAdNetwork::SetViewShown(AdFormat format, const std::string& unit, bool shown) {
  View* view = FindView(format, unit);
  if (!view || view->shown == shown) return;  // a unit never created shows nothing
  view->shown = shown;
  if (!shown) view->overlay.Close();
  else if (view->filled) PresentView(format, unit, *view);
}

void LocalAdNetwork::PresentView(AdFormat format, const std::string& unit, View& view) {
  view.overlay = AdOverlay(engine_, kViewTemplate);
  const Creative& creative = kCreatives[view.creative % kCreatives.size()];
  // Only a banner takes the width set by the game, and its height stays 50 points: a width of 360
  // gives a frame of 864 by 120 pixels.
  const Vec2 points = view.width > 0 && format == AdFormat::Banner ? Vec2{view.width, PointsOf(format).y} : PointsOf(format);
  view.overlay.SetSize("Frame", points * kPixelsPerPoint);
  view.height = points.y * kPixelsPerPoint;
  view.overlay.SetColor("Frame", view.background);
  view.overlay.SetSprite("Frame/Creative", creative.sprite);
  view.overlay.SetText("Frame/Headline", creative.headline);
  // The usual 300 by 250 points make a frame of 720 by 600 pixels. The picture takes 696 by 450 of
  // it, 12 below the top; the 150 left over hold the 120 of the headline, 12 above the bottom.
  // Changing one of these numbers means checking the others.
  if (format == AdFormat::MRec) {
    // The rectangle is tall enough for the picture above its headline.
    view.overlay.SetSize("Frame/Creative", {points.x * kPixelsPerPoint - 24, points.y * kPixelsPerPoint - 150});
    if (GameObject* picture = view.overlay.Find("Frame/Creative"))
      if (auto* rect = picture->GetComponent<UIRect>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0.5f, 1};
        rect->anchoredPosition = {0, -12};
      }
    if (GameObject* headline = view.overlay.Find("Frame/Headline"))
      if (auto* rect = headline->GetComponent<UIRect>()) {
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 0};
        rect->pivot = {0.5f, 0};
        rect->anchoredPosition = {0, 12};
        rect->sizeDelta = {-40, 120};
      }
  }
  ViewEvents& events = format == AdFormat::MRec ? mrec : banner;
  const AdInfo info = InfoFor(format, unit, "");
  view.overlay.OnClick("Frame", [self = self_, format, unit, info] {
    LocalAdNetwork* network = *self;
    if (!network) return;
    log::Info("Ad network: {} {} clicked", AdFormatName(format), unit);
    ViewEvents& e = format == AdFormat::MRec ? network->mrec : network->banner;
    // A press opens nothing larger, so the three events run back to back, and a listener that
    // pauses on expanded also hears collapsed.
    network->Post([&e, unit, info] {
      e.clicked(unit, info);
      e.expanded(unit, info);
      e.collapsed(unit, info);
    });
  });
  // Posted for every presentation, so hiding a view and showing it again earns once more.
  Post([&events, unit, info] { events.revenuePaid(unit, info); });
}

void LocalAdNetwork::AnswerViewLoads() {
  for (auto& [key, view] : views_) {
    if (!view.loading || Now() < view.answerAt) continue;
    view.loading = false;
    // Named copies, not a structured binding: the lambdas below capture them.
    const AdFormat format = key.first;
    const std::string unit = key.second;
    ViewEvents& events = format == AdFormat::MRec ? mrec : banner;
    if (Fills()) {
      view.filled = true;
      // Chosen once for each fill and stored, which keeps the picture the same when the view is
      // hidden and shown.
      view.creative = nextCreative_++;
      const AdInfo info = InfoFor(format, unit, "");
      Post([&events, unit, info] { events.loaded(unit, info); });
      // Comes after loaded is queued, so listeners hear of the load before the revenue that
      // PresentView posts.
      if (view.shown) PresentView(format, unit, view);
    } else {
      // Unlike a full-screen unit, a view with no fill goes on by itself: it counts as loading
      // again and is tried after kViewRetrySeconds, with loadFailed sent for each miss.
      view.loading = true;
      view.answerAt = Now() + kViewRetrySeconds;
      Post([&events, unit] { events.loadFailed(unit, AdError{"No fill"}); });
    }
  }
}

// Takes the tallest open view rather than the sum, and 0 when none is open. A plain banner of 120
// pixels beside a rectangle of 600 gives 600.
float LocalAdNetwork::BottomViewHeight() const {
  float height = 0;
  for (const auto& [key, view] : views_)
    if (view.overlay.IsOpen()) height = std::max(height, view.height);
  return std::max(height, direct_->BottomViewHeight());
}

bool LocalAdNetwork::ViewOnScreen(AdFormat format) const {
  for (const auto& [key, view] : views_)
    if (key.first == format && view.overlay.IsOpen()) return true;
  return false;
}

void LocalAdNetwork::AnswerBack() {
  // An advertisement on screen answers the back button before the game under it: it closes as
  // its close control does once that shows, and stays up before (an early close of a video pays
  // nothing, as a press on its close would). The consent question waits for its answer.
  if (!showing_ && !consentDialog_.IsOpen()) return;
  // The press is taken only when something of ours is up; otherwise it is left for the game. Once
  // taken it is used up, even if nothing closes.
  if (!engine_.GetInput().TakeBack()) return;
  if (showing_ && showing_->overlay.IsActive("Close")) CloseFullscreen();
}

// ---- The frame --------------------------------------------------------------------------------

void LocalAdNetwork::BeforeUpdate(Engine&) {
  // Loads and the countdown go before the queue, so what they post is heard in this same frame.
  AnswerLoads();
  AnswerViewLoads();
  direct_->AnswerLoads();
  TickFullscreen();
  AnswerBack();
  // Events posted while these run (a listener asking for the next load) wait for the next frame.
  std::vector<std::function<void()>> due;
  // The swap gives the loop a list of its own, so a listener that posts cannot resize the one
  // being walked.
  due.swap(queue_);
  for (auto& event : due) event();
}

}  // namespace eng::ads
