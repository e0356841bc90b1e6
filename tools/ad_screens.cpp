// Draws the local advertisement network's screens in the running game, headless at 540 × 960, for
// docs/screens/. What it draws depends on the region, as a player there would meet it:
//   ad_screens DIR               the direct network's app-open advertisement over the start-up
//                                scene, an interstitial and a rewarded video mid-countdown, the
//                                collapsible banner under the end screen of a win (large, then
//                                collapsed) and a native advertisement in the level selector
//   ad_screens DIR --region RU   the banner under a level, the rectangle under the end screen
//                                of its win, and an app-open advertisement
//   ad_screens DIR --region DE   the consent question of the GDPR geography
#include <CLI/CLI.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/ads/local_ad_network.h"
#include "engine/platform/host.h"
#include "engine/render/screenshot.h"
#include "engine/ui/button.h"
#include "game/autoplay/fingers.h"
#include "game/autoplay/gestures.h"
#include "game/autoplay/solution.h"
#include "game/core/boot.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/services/ads/mediation_ads_controller.h"
#include "game/ui/game_ui_controller.h"

namespace {

// One moment of the script: so many real seconds after the previous one, something to do.
struct Moment {
  double after;
  std::function<void()> action;
};

// Plays the level on screen by its written solution, a gesture a frame at a time, as the bot does.
class SolutionPlay {
 public:
  void Begin(eng::Engine& engine) {
    const game::LevelController* levels = game::LevelController::Instance();
    std::string error;
    auto solution = game::autoplay::ReadSolution(engine.Config().contentDir / game::autoplay::SolutionPathFor(levels->LoadedLevel), error);
    if (!solution) {
      eng::log::Error("No solution: {}", error);
      return;
    }
    steps_ = solution->steps;
    fingers_ = std::make_unique<game::autoplay::Fingers>(engine, &levels->Level->Object());
  }
  // True while gestures remain.
  bool Tick() {
    if (!fingers_ || next_ >= steps_.size()) return false;
    if (!gesture_) gesture_ = game::autoplay::MakeGesture(steps_[next_]);
    if (gesture_->Tick(*fingers_)) {
      gesture_.reset();
      ++next_;
    }
    return true;
  }

 private:
  std::vector<game::autoplay::Step> steps_;
  size_t next_ = 0;
  std::unique_ptr<game::autoplay::Fingers> fingers_;
  std::unique_ptr<game::autoplay::Gesture> gesture_;
};

void Press(const eng::ads::AdOverlay* overlay, const char* control) {
  if (overlay)
    if (eng::GameObject* button = overlay->Find(control)) button->GetComponent<eng::Button>()->onClick.Invoke();
}

void PressClose(eng::ads::LocalAdNetwork& ads) { Press(ads.FullscreenOverlay(), "Close"); }

}  // namespace

int main(int argc, char** argv) {
  std::string out, region = "US";
  CLI::App app{"Draws the advertisement screens of the running game"};
  app.add_option("dir", out, "Folder for the pictures")->required();
  app.add_option("--region", region, "Two-letter region: RU for the banner, rectangle and app-open; DE for consent");
  CLI11_PARSE(app, argc, argv);
  const std::filesystem::path dir(out);
  const std::filesystem::path data = std::filesystem::temp_directory_path() / ("ad_screens_" + region);
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  std::filesystem::create_directories(dir);

  eng::HostOptions hostOptions;
  hostOptions.headless = true;
  hostOptions.audio = false;
  hostOptions.screenWidth = 540;
  hostOptions.screenHeight = 960;
  eng::Host host(hostOptions);
  if (!host.Open()) return 1;
  eng::EngineConfig config;
  config.contentDir = TRICKSTER_CONTENT_DIR;
  eng::Engine engine(config);

  eng::ads::LocalAdSettings settings;
  settings.region = region;
  settings.dataDir = data;
  settings.countdownSeconds = 5;
  eng::ads::LocalAdNetwork ads(engine, settings);
  game::BootOptions boot;
  boot.dataDir = data;
  boot.region = region;
  boot.adNetwork = &ads;
  boot.directAdNetwork = &ads.Direct();
  game::Boot(engine, host, boot);

  auto save = [&](const char* name) {
    eng::SaveFrame(engine, host.SdlRenderer(), dir / name);
    eng::log::Info("Wrote {}", (dir / name).string());
  };
  game::GlobalController* global = nullptr;
  SolutionPlay solution;
  std::vector<Moment> script;
  if (region == "DE") {
    script = {{1.0, [&] { save("ad_consent_gdpr.png"); }}};
  } else if (region == "RU") {
    script = {
        {2.5, [&] { save("ad_banner_ru.png"); }},
        {0.0, [&] { solution.Begin(engine); }},
        {8.0, [&] { save("ad_mrec_ru.png"); }},
        {0.0, [&] { global->ShowAOA(nullptr); }},
        {1.5, [&] { save("ad_app_open_ru.png"); }},
    };
  } else {
    script = {
        {1.5, [&] {
           game::MediationAdsController::Instance()->TimeShowAds = 0;
           global->ShowInterstitial();
         }},
        {2.2, [&] { save("ad_interstitial.png"); }},
        {3.0, [&] { PressClose(ads); }},
        {0.5, [&] { global->ShowRewardedVideo([] { eng::log::Info("Rewarded"); }, "Hint"); }},
        {2.2, [&] { save("ad_rewarded.png"); }},
        {0.0, [&] { PressClose(ads); }},
        {0.5, [&] { solution.Begin(engine); }},
        {8.0, [&] { save("ad_collapsible_banner.png"); }},
        {0.0, [&] { Press(ads.Direct().BannerOnScreen(), "Frame/Collapse"); }},
        {1.0, [&] { save("ad_collapsible_banner_collapsed.png"); }},
        {0.0, [&] { game::GameUIController::Instance()->ShowLevelSelector(); }},
        {1.5, [&] { save("ad_native_level_selector.png"); }},
    };
  }

  size_t next = 0;
  double since = -1;
  double appOpenSince = -1;
  bool appOpenDone = region == "DE";
  host.Run(engine, [&](eng::Engine& e) {
    // Outside RU the start-up scene shows the direct network's app-open advertisement (in RU the
    // mediation network's) and holds the stage until it is closed.
    if (!appOpenDone) {
      const auto fullscreen = ads.Fullscreen();
      if (!fullscreen || fullscreen->format != eng::ads::AdFormat::AppOpen) return;
      if (appOpenSince < 0) appOpenSince = e.GetTime().unscaledTime;
      if (e.GetTime().unscaledTime - appOpenSince < 1.2) return;
      if (region != "RU") save("ad_app_open.png");
      PressClose(ads);
      appOpenDone = true;
      return;
    }
    // The consent question comes before the stage; everything else waits for a level on screen.
    const bool ready = region == "DE" ? e.GetTime().frameCount > 5
                                      : game::LevelController::Instance() && game::LevelController::Instance()->Level;
    if (!ready) return;
    global = game::GlobalController::Instance();
    solution.Tick();
    const double now = e.GetTime().unscaledTime;
    if (since < 0) since = now;
    while (next < script.size() && now - since >= script[next].after) {
      script[next++].action();
      since = now;
    }
    if (next == script.size()) e.RequestQuit();
  });
  game::MediationSdkSlot::Unregister(&ads);
  return 0;
}
