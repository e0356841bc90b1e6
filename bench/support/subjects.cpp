/*
 * Turns each thing the frame benchmarks measure into a function that drives a GameSession step by
 * step and records a Play. Subjects builds the list, pairing a name with a closure over one of the
 * play functions below. Those functions first bring the session to the stage scene, then open
 * whatever is to be measured, and then record frames, through RunScene for scenes and in a loop of
 * its own for a level. Failures travel as text in Play::problem, mostly with the session's
 * transcript, so callers must look there before using the timings.
 */
#include "bench/support/subjects.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include <fmt/format.h>

#include "bench/support/game_session.h"
#include "engine/core/engine.h"
#include "game/autoplay/every_level.h"
#include "game/autoplay/solution.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/core/stage_screens.h"
#include "game/ui/shop_link.h"
#include "engine/platform/ads/local_ad_network.h"
#include "engine/platform/ads/local_direct_ads.h"

namespace bench {

namespace {

constexpr const char* kLevelFolder = "StageLevel";
constexpr double kSceneRun = 4;     // game seconds a scene is measured for
constexpr double kPlayLimit = 300;  // game seconds; the bot gives up on a level well before

// Runs the active scene for kSceneRun seconds.
Play RunScene(GameSession& session, const AfterFrame& afterFrame) {
  // The length is fixed at four seconds up front, while the last frame recorded ends at or just
  // past it, since the loop tests the time after stepping. Time is counted from the clock's value
  // on entry, so the steps spent getting here are left out.
  Play play;
  play.length = kSceneRun;
  const double start = session.Engine().GetTime().unscaledTime;
  for (double since = 0; since < kSceneRun;) {
    const double ms = session.Step();
    since = session.Engine().GetTime().unscaledTime - start;
    play.frames.push_back({since, ms});
    if (afterFrame) afterFrame(since);
  }
  return play;
}

Play Stage(GameSession& session, const AfterFrame& afterFrame) {
  if (!session.ReachStage()) return Play::Failed("the stage scene did not open\n" + session.Transcript());
  return RunScene(session, afterFrame);
}

Play Showcase(GameSession& session, const AfterFrame& afterFrame) {
  if (!session.ReachStage()) return Play::Failed("the stage scene did not open\n" + session.Transcript());
  eng::Engine& engine = session.Engine();
  // Read before the request, so that a load carried out either by LoadScene or by the step after
  // it shows as a higher count.
  const int loads = engine.SceneLoadCount();
  engine.LoadScene("Showcase");
  session.Step();
  if (engine.SceneLoadCount() == loads) return Play::Failed("the showcase scene did not load\n" + session.Transcript());
  session.Step();  // its objects start
  return RunScene(session, afterFrame);
}

// The stage scene with one of its screens opened by OPEN (false: it could not be).
Play Screen(GameSession& session, const AfterFrame& afterFrame, const char* what, const std::function<bool()>& open) {
  if (!session.ReachStage()) return Play::Failed("the stage scene did not open\n" + session.Transcript());
  // OPEN runs only once the stage is reached, because the callbacks look up objects through global
  // accessors at that moment.
  if (!open()) return Play::Failed(std::string("the ") + what + " did not open\n" + session.Transcript());
  // Its entrance: screens slide and fade in over half a second.
  for (int i = 0; i < 30; ++i) session.Step();
  return RunScene(session, afterFrame);
}

// The advertisement network's overlay of KIND over the stage scene's home screen, as our own
// network shows it (the game is not told of this network, so nothing else of it shows).
Play Advertisement(GameSession& session, const AfterFrame& afterFrame, const std::string& kind) {
  if (!session.ReachStage()) return Play::Failed("the stage scene did not open\n" + session.Transcript());
  eng::Engine& engine = session.Engine();
  eng::ads::LocalAdSettings settings;
  // Must outlast the 30 settling steps and the four measured seconds.
  settings.countdownSeconds = 60;  // stays on screen through the measured run
  settings.loadSeconds = 0.1f;
  // The consent branch just waits for the dialog, and the other branches never answer one, so the
  // region depends on the kind.
  settings.region = kind == "consent" ? "DE" : "US";
  // A local of this call, so it is destroyed on return, before the caller's session and the engine
  // it was built on.
  eng::ads::LocalAdNetwork network(engine, settings);
  const std::string unit = "bench";
  network.Initialize();
  if (kind == "consent") {
    if (!session.StepUntil([&] { return network.ConsentDialog() != nullptr; }, 5))
      return Play::Failed("the consent question did not show\n" + session.Transcript());
  } else if (kind == "banner" || kind == "mrec") {
    const auto format = kind == "banner" ? eng::ads::AdFormat::Banner : eng::ads::AdFormat::MRec;
    if (kind == "banner") {
      network.CreateBanner(unit, eng::ads::ViewPosition::BottomCenter);
      network.ShowBanner(unit);
    } else {
      network.CreateMRec(unit, eng::ads::ViewPosition::BottomCenter);
      network.ShowMRec(unit);
    }
    // This branch does not wait for initialisation: it asks for the view straight away and waits
    // until it is on screen.
    if (!session.StepUntil([&] { return network.ViewOnScreen(format); }, 5))
      return Play::Failed("the " + kind + " did not show\n" + session.Transcript());
  } else if (kind == "collapsible_banner") {
    eng::ads::LocalDirectAds& direct = network.Direct();
    bool ready = false;
    direct.Initialize([&] { ready = true; });
    // The banner view is created only after the start callback has set the flag.
    if (!session.StepUntil([&] { return ready; }, 5)) return Play::Failed("the direct network did not start\n" + session.Transcript());
    const eng::ads::BannerViewId view = direct.CreateBannerView(unit);
    eng::ads::AdRequest request;
    request.extras["collapsible"] = "bottom";
    direct.LoadBannerView(view, request);
    direct.ShowBannerView(view);
    if (!session.StepUntil([&] { return direct.BannerExpanded(); }, 5))
      return Play::Failed("the collapsible banner did not show\n" + session.Transcript());
  } else {
    // Interstitial, rewarded and app-open ads share one sequence: initialised, loaded, ready,
    // shown, overlay present. Each wait must succeed before the next call. A kind not named in any
    // test is handled as an app-open ad.
    if (!session.StepUntil([&] { return network.IsInitialized(); }, 5)) return Play::Failed("the network did not start");
    if (kind == "interstitial") network.LoadInterstitial(unit);
    else if (kind == "rewarded") network.LoadRewardedAd(unit);
    else network.LoadAppOpenAd(unit);
    auto ready = [&] {
      return kind == "interstitial" ? network.IsInterstitialReady(unit)
             : kind == "rewarded"   ? network.IsRewardedAdReady(unit)
                                    : network.IsAppOpenAdReady(unit);
    };
    if (!session.StepUntil(ready, 5)) return Play::Failed("the " + kind + " did not load\n" + session.Transcript());
    if (kind == "interstitial") network.ShowInterstitial(unit, "bench", "");
    else if (kind == "rewarded") network.ShowRewardedAd(unit, "bench", "");
    else network.ShowAppOpenAd(unit, "bench");
    if (!session.StepUntil([&] { return network.FullscreenOverlay() != nullptr; }, 5))
      return Play::Failed("the " + kind + " did not show\n" + session.Transcript());
  }
  // Lets the overlay settle, so the frames of its arrival stay out of the measurement.
  for (int i = 0; i < 30; ++i) session.Step();
  return RunScene(session, afterFrame);
}

Play Level(GameSession& session, game::autoplay::LevelId level, const AfterFrame& afterFrame) {
  Play play;
  if (!session.ReachStage()) return Play::Failed("the stage scene did not open\n" + session.Transcript());
  session.Autoplay({false, {level}});
  eng::Engine& engine = session.Engine();
  // Taken after the bot gets its level: only a scene load later than this lets the level count as
  // placed, so a Level already present in the opened stage is not mistaken for it.
  const int loadsBefore = engine.SceneLoadCount();
  double placedAt = -1;
  // The limit is compared with the engine's clock itself, so time spent reaching the stage counts
  // towards it.
  while (!session.Bot()->Finished() && engine.GetTime().unscaledTime < kPlayLimit) {
    const double ms = session.Step();
    const game::LevelController* levels = game::LevelController::Instance();
    const game::StageController* stage = game::StageController::Instance();
    const double now = engine.GetTime().unscaledTime;
    if (placedAt < 0 && engine.SceneLoadCount() > loadsBefore && levels && levels->Level) placedAt = now;
    // A positive length marks the recording as closed. The loop still steps until the bot
    // finishes, but adds no more frames. Placed at 12 s with the end screen at 42 s, the play has
    // length 30.
    if (placedAt < 0 || play.length > 0) continue;
    if (stage && stage->EndScreenShown()) {
      play.length = now - placedAt;
      continue;
    }
    play.frames.push_back({now - placedAt, ms});
    if (afterFrame) afterFrame(now - placedAt);
  }
  // One level was queued, so a win means exactly one pass, and a length of zero means no end
  // screen was seen after placing.
  if (!session.Bot()->Finished() || session.Bot()->Passed() != 1 || play.length <= 0)
    play.problem = (level.special ? SpecialLevelName(level.number) : LevelName(level.number)) + " was not won\n" +
                   session.Transcript();
  return play;
}

}  // namespace

// Needs the final length: a four-second scene keeps frames ending from 1 s to 3 s, a 30-second
// level those from 7.5 s to 22.5 s.
std::vector<double> Play::MiddleMs() const {
  std::vector<double> ms;
  for (const Frame& f : frames)
    if (InMiddle(f.sinceStart)) ms.push_back(f.ms);
  return ms;
}

std::vector<Subject> Subjects() {
  std::vector<Subject> subjects{{"stage", Stage}, {"showcase", Showcase}};
  // The closure keeps the name as a bare pointer and outlives this call, so pass string literals.
  // The opener is copied in.
  auto screen = [](const char* name, std::function<bool()> open) {
    return Subject{name, [name, open](GameSession& s, const AfterFrame& f) { return Screen(s, f, name, open); }};
  };
  subjects.push_back(screen("level_selector", [] {
    game::StageScreens* screens = game::Screens::Get();
    if (screens) screens->ShowLevelSelector();
    return screens != nullptr;
  }));
  subjects.push_back(screen("special_selector", [] {
    game::StageController* stage = game::StageController::Instance();
    if (stage) stage->ShowLevelSpecialSelector();
    return stage != nullptr;
  }));
  subjects.push_back(screen("shop", [] {
    game::ShopLink* shop = game::ShopService::Get();
    if (shop) shop->OpenShop();
    return shop != nullptr;
  }));
  subjects.push_back(screen("special_offer", [] {
    game::StageScreens* screens = game::Screens::Get();
    const game::LevelController* levels = game::LevelController::Instance();
    // Without a special level there is nothing to offer; returning false makes Screen report a
    // failed play.
    if (!screens || !levels || levels->ListLevelSpecials.empty()) return false;
    screens->ShowSpecialLevelOffer(levels->ListLevelSpecials.front(), {});
    return true;
  }));
  for (const char* kind : {"interstitial", "rewarded", "app_open", "banner", "mrec", "collapsible_banner", "consent"})
    subjects.push_back({std::string("ad_") + kind, [kind](GameSession& s, const AfterFrame& f) { return Advertisement(s, f, kind); }});
  for (int level : PlayableLevels())
    subjects.push_back({LevelName(level), [level](GameSession& s, const AfterFrame& f) { return Level(s, {false, level}, f); }});
  for (int level : PlayableSpecialLevels())
    subjects.push_back(
        {SpecialLevelName(level), [level](GameSession& s, const AfterFrame& f) { return Level(s, {true, level}, f); }});
  return subjects;
}

std::vector<int> PlayableLevels() {
  const std::filesystem::path content = TRICKSTER_CONTENT_DIR;
  const std::string prefix = game::LevelController::levelPrefix;
  std::vector<int> levels;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(content / kLevelFolder, ec)) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() != ".json" || stem.rfind(prefix, 0) != 0) continue;
    const std::string_view digits = std::string_view(stem).substr(prefix.size());
    int n = 0;
    auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The whole rest of the name must be a positive number: "05" gives 5, while "5b", "0" and an
    // empty rest are skipped.
    if (problem != std::errc() || end != digits.data() + digits.size() || n <= 0) continue;
    const std::string templatePath = std::string(kLevelFolder) + "/" + stem;
    if (std::filesystem::is_regular_file(content / game::autoplay::SolutionPathFor(templatePath))) levels.push_back(n);
  }
  // Directory iteration has no specified order.
  std::sort(levels.begin(), levels.end());
  return levels;
}

std::vector<int> PlayableSpecialLevels() {
  const std::filesystem::path content = TRICKSTER_CONTENT_DIR;
  const std::vector<std::string> templates = game::autoplay::SpecialTemplatesIn(content);
  std::vector<int> levels;
  // Numbers are catalogue places, so gaps stay: if the second of three entries lacks a solution,
  // the result is 1, 3.
  for (size_t i = 0; i < templates.size(); ++i)
    if (std::filesystem::is_regular_file(content / game::autoplay::SolutionPathFor(templates[i]))) levels.push_back(static_cast<int>(i) + 1);
  return levels;
}

// Pads to at least two digits: 5 gives level_05, 123 gives level_123.
std::string LevelName(int level) { return fmt::format("level_{:02}", level); }
std::string SpecialLevelName(int level) { return fmt::format("special_{}", level); }

}  // namespace bench
