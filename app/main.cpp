// The desktop executable: parses the command line, opens a window (or runs headless) and plays.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>

#include <fmt/format.h>

#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/ads/local_ad_network.h"
#include "engine/platform/host.h"
#include "engine/render/screenshot.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/core/boot.h"
#include "game/core/global_controller.h"
#include "game/services/ads/ad_networks.h"
#include "game/services/analytics/event_log_reader.h"

namespace {

int PrintEvents(const std::filesystem::path& file) {
  std::string error;
  const std::optional<game::EventLogContents> contents = game::ReadEventLogFile(file, error);
  if (!contents) {
    std::cerr << "--events: " << error << "\n";
    return 1;
  }
  game::PrintEventTable(*contents, std::cout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  AppOptions options;
  if (auto code = ParseOptions(argc, argv, options)) return *code;
  if (!options.eventsFile.empty()) return PrintEvents(options.eventsFile);

  const bool autoplay = !options.autoplay.empty() || options.autoplayRun > 0;
  std::filesystem::path dataDir = options.dataDir;
  bool temporaryData = false;
  if (dataDir.empty() && autoplay) {
    // Every bot run starts as a first launch.
    dataDir = std::filesystem::temp_directory_path() / fmt::format("trickster-autoplay-{}", SDL_GetPerformanceCounter());
    temporaryData = true;
  } else if (dataDir.empty()) {
    if (char* pref = SDL_GetPrefPath("Trickster", "Trickster")) {
      dataDir = pref;
      SDL_free(pref);
    } else {
      dataDir = std::filesystem::current_path() / "data";
    }
  }
  // Makes the folder, the player's alone, when it is missing.
  eng::log::OpenFile(dataDir);
  // The bot's report is all that goes to the console; the log still goes to its file.
  if (autoplay) eng::log::SetConsole(false);

  eng::HostOptions hostOptions;
  hostOptions.headless = options.headless;
  hostOptions.runForSeconds = options.runFor;
  hostOptions.title = "Trickster";
  hostOptions.screenWidth = options.screenWidth;
  hostOptions.screenHeight = options.screenHeight;
  eng::Host host(hostOptions);
  if (!host.Open()) return 1;

  eng::EngineConfig config;
  config.contentDir = options.contentDir.empty() ? std::filesystem::path(TRICKSTER_CONTENT_DIR)
                                                   : std::filesystem::path(options.contentDir);
  config.seed = options.seed.value_or(static_cast<std::uint64_t>(SDL_GetPerformanceCounter()));
  eng::Engine engine(config);

  std::unique_ptr<eng::ads::LocalAdNetwork> adNetwork;
  if (const auto mode = eng::ads::ParseAdsMode(options.ads); mode && *mode != eng::ads::AdsMode::Off) {
    eng::ads::LocalAdSettings ads;
    ads.mode = *mode;
    ads.countdownSeconds = options.adSeconds;
    ads.region = options.region.empty() ? game::GlobalController::Region() : options.region;
    ads.dataDir = dataDir;
    ads.seed = config.seed;
    adNetwork = std::make_unique<eng::ads::LocalAdNetwork>(engine, ads);
  }

  game::BootOptions boot;
  boot.dataDir = dataDir;
  boot.testMode = options.testMode && !autoplay;  // the bot plays the game as it ships
  boot.region = options.region;
  boot.adNetwork = adNetwork.get();
  if (adNetwork) boot.directAdNetwork = &adNetwork->Direct();
  boot.remoteConfig = *game::ParseFetchOutcome(options.remoteConfig);
  game::Boot(engine, host, boot);

  const std::filesystem::path shots = options.shotsDir;
  auto shoot = [&](const std::string& file) { eng::SaveFrame(engine, host.SdlRenderer(), shots / file); };
  std::unique_ptr<game::autoplay::AutoplayBot> bot;
  std::function<void(const std::string&)> shootFor;
  if (!shots.empty()) shootFor = shoot;
  if (options.autoplayRun > 0) {
    bot = std::make_unique<game::autoplay::AutoplayBot>(options.autoplayRun, std::cout, shootFor);
  } else if (autoplay) {
    std::string error;
    bot = std::make_unique<game::autoplay::AutoplayBot>(*game::autoplay::ParseLevelList(options.autoplay, error),
                                                         std::cout, shootFor);
  }
  std::function<void(eng::Engine&)> beforeFrame;
  if (bot) {
    // Nobody watches a bot's headless run: it draws only the pictures it is asked for, and each
    // scene load takes the same frames however busy the machine is.
    if (options.headless) engine.SuspendDrawing(true);
    beforeFrame = [&](eng::Engine& e) {
      if (options.headless) e.WaitForSceneLoad();
      bot->BeforeFrame(e);
    };
  } else if (!shots.empty()) {
    beforeFrame = [&](eng::Engine& e) {
      if (e.GetTime().frameCount == 1) shoot("first_frame.png");
    };
  }

  int code = host.Run(engine, beforeFrame);
  game::MediationSdkSlot::Unregister(adNetwork.get());
  if (adNetwork) game::DirectSdkSlot::Unregister(&adNetwork->Direct());
  eng::log::Info("Quit after {:.1f} s of game time", engine.GetTime().unscaledTime);
  if (bot) {
    code = bot->ExitCode();
    if (temporaryData && code == 0) {
      std::error_code ignored;
      std::filesystem::remove_all(dataDir, ignored);
    } else if (temporaryData) {
      std::cerr << "The log of this run is in " << (dataDir / "game.log").string() << "\n";
    }
  }
  return code;
}
