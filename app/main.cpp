// The desktop executable: parses the command line, opens a window (or runs headless) and plays.
#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>

#include <fmt/format.h>

#include "app/options.h"
#include "app/run_files.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/ads/local_ad_network.h"
#include "engine/platform/content_watch.h"
#include "engine/platform/help_overlay.h"
#include "engine/platform/host.h"
#include "engine/platform/language_choice.h"
#include "engine/platform/platform_settings.h"
#include "engine/platform/run_recording.h"
#include "engine/render/raster_cache.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_manifest.h"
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

// Says whether a replay ended where its recording did; 0 when it did.
int ReplayVerdict(const eng::RunPlayer& player, eng::Engine& engine) {
  const eng::RunRecord& record = player.Record();
  const nlohmann::json state = run_files::EndState(engine);
  std::string difference = player.Divergence();
  if (!record.lastFrame) {
    std::cout << fmt::format("replay: played {} frames of a record that has no end (its run was stopped or crashed){}\n",
                             engine.GetTime().frameCount, difference.empty() ? "" : "; " + difference);
    return difference.empty() ? 0 : 1;
  }
  if (difference.empty()) difference = run_files::Difference(record.endState, state);
  if (difference.empty()) {
    std::cout << fmt::format("replay: ended in the recorded state at frame {} (scene {}, {} store values)\n",
                             state["frame"].get<std::int64_t>(), state["scene"].get<std::string>(), state["store"].size());
    return 0;
  }
  std::cout << "replay: did not end in the recorded state: " << difference << "\n";
  return 1;
}

// The content: the folder given, else the one installed beside the executable (as `cmake
// --install` lays them out, wherever the prefix), else the source tree's for a run from the build
// tree.
std::filesystem::path ContentDir(const std::string& given) {
  if (!given.empty()) return given;
  if (char* base = SDL_GetBasePath()) {
    const std::filesystem::path installed = (std::filesystem::path(base) / TRICKSTER_INSTALLED_CONTENT).lexically_normal();
    SDL_free(base);
    std::error_code error;
    if (std::filesystem::is_directory(installed, error)) return installed;
  }
  return TRICKSTER_CONTENT_DIR;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Pictures are rasterised on worker threads, and glibc gives each thread a heap of its own that
  // keeps what the thread freed: a drawn run of nine levels peaked 60 MB higher for it, and more
  // the longer it ran. One heap serves every thread here at the same speed.
  mallopt(M_ARENA_MAX, 1);
  // Texels (a picture's, a texture's in a software GL driver) are large blocks freed as levels
  // are left. glibc raises its threshold for mapping blocks of their own to the largest block
  // freed, after which such blocks come from the heap and leave holes it cannot give back; a fixed
  // threshold keeps every block of a quarter megabyte or more mapped, and returned when freed.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  AppOptions options;
  if (auto code = ParseOptions(argc, argv, options)) return *code;
  if (!options.eventsFile.empty()) return PrintEvents(options.eventsFile);

  // A replay reads its record before anything is made, so a record it cannot use changes nothing.
  std::unique_ptr<eng::RunPlayer> player;
  if (!options.replayFile.empty()) {
    std::string error;
    std::optional<eng::RunRecord> record = eng::ReadRunRecord(options.replayFile, error);
    if (!record || !run_files::ApplyRecordedOptions(record->start.options, options, error)) {
      std::cerr << "--replay: " << (record ? options.replayFile + ": " : "") << error << "\n";
      return 2;
    }
    player = std::make_unique<eng::RunPlayer>(std::move(*record));
    // A run recorded where the locale named no region plays with none here either, whatever this
    // machine's locale says (the game reads the region from the locale when none is given).
    if (options.region.empty())
      for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) setenv(variable, "C", 1);
  }

  const bool autoplay = !options.autoplay.empty() || options.autoplayRun > 0;
  std::filesystem::path dataDir = options.dataDir;
  bool temporaryData = false;
  if (dataDir.empty() && (autoplay || player)) {
    // Every bot run starts as a first launch, and every replay from its recorded data.
    dataDir = std::filesystem::temp_directory_path() /
              fmt::format("trickster-{}-{}", player ? "replay" : "autoplay", SDL_GetPerformanceCounter());
    temporaryData = true;
  } else if (dataDir.empty()) {
    if (char* pref = SDL_GetPrefPath("Trickster", "Trickster")) {
      dataDir = pref;
      SDL_free(pref);
    } else {
      dataDir = std::filesystem::current_path() / "data";
    }
  }
  if (player) {
    std::string error;
    if (!run_files::PutStartingFiles(dataDir, player->Record().start.files, error)) {
      std::cerr << "--replay: " << error << "\n";
      return 2;
    }
  }
  // What the run starts from is read before anything of the game has touched the folder.
  std::map<std::string, std::string> startingFiles;
  if (!options.recordFile.empty()) startingFiles = run_files::StartingFiles(dataDir);

  // Makes the folder, the player's alone, when it is missing.
  eng::log::OpenFile(dataDir);
  // The bot's report (or the replay's verdict) is all that goes to the console; the log still goes
  // to its file.
  if (autoplay || player) eng::log::SetConsole(false);

  // Before the engine, which tells it of the player's later choices.
  eng::PlatformSettings platformSettings(dataDir);

  const std::filesystem::path contentDir = ContentDir(options.contentDir);
  // The sprite manifests (hundreds of entries in tens of files, each picture file looked at) are
  // read while SDL and the GL driver start, which take longer.
  const std::filesystem::path cacheDir = eng::UserCacheFolder();
  std::shared_future<std::shared_ptr<eng::SpriteManifest>> sprites = eng::StartReadingSpriteManifest(contentDir, cacheDir);

  eng::HostOptions hostOptions;
  hostOptions.iconFile = (contentDir / "Desktop/icon.svg").string();
  hostOptions.headless = options.headless;
  hostOptions.runForSeconds = options.runFor;
  hostOptions.title = "Trickster";
  hostOptions.screenWidth = options.screenWidth;
  hostOptions.screenHeight = options.screenHeight;
  eng::Host host(hostOptions);
  if (!host.Open()) return 1;

  eng::EngineConfig config;
  config.contentDir = contentDir;
  eng::log::Info("Content from {}", config.contentDir.string());
  config.seed = options.seed.value_or(static_cast<std::uint64_t>(SDL_GetPerformanceCounter()));
  // Rasterised pictures are kept in the user's cache folder, not beside the saved store: they can
  // be made again at any time, and a bot run's fresh data folder still finds them.
  config.cacheDir = cacheDir;
  eng::Engine engine(config);
  const std::string region = options.region.empty() ? game::GlobalController::Region() : options.region;
  const bool testMode = options.testMode && !autoplay;  // the bot plays the game as it ships
  eng::LanguageSources languages;
  languages.commandLine = eng::ParseLanguage(options.lang);
  languages.bot = autoplay;
  languages.chosen = platformSettings.ChosenLanguage();
  languages.localeNames = eng::DeviceLanguageLocales();
  eng::ApplyLanguage(engine, eng::ChooseLanguage(languages), platformSettings);
  // A recording keeps the language the run was shown in, whatever chose it.
  options.lang = std::string(eng::LanguageCode(engine.GetTranslations().Current()));

  std::unique_ptr<eng::RunRecorder> recorder;
  if (!options.recordFile.empty()) {
    eng::RunRecordStart start;
    start.options = run_files::RecordedOptions(options, config.seed, region, testMode);
    start.clockStart = eng::WallClock::MachineNow();
    start.utcOffset = eng::WallClock::MachineUtcOffset();
    start.files = std::move(startingFiles);
    recorder = std::make_unique<eng::RunRecorder>();
    std::string error;
    if (!recorder->Open(options.recordFile, start, error)) {
      std::cerr << "--record: " << error << "\n";
      return 2;
    }
    engine.SetWallClock(eng::WallClock::Following(start.clockStart, start.utcOffset));
    recorder->Attach(engine);
    host.Record(recorder.get());
  }
  if (player) {
    const eng::RunRecordStart& start = player->Record().start;
    engine.SetWallClock(eng::WallClock::Following(start.clockStart, start.utcOffset));
    player->Attach(engine);
    host.PlayBack(player.get());
  }
  // F1's list of the controls; it answers Escape before the advertisements and the game do.
  eng::HelpOverlay help(engine, "Desktop/Help");

  std::unique_ptr<eng::ads::LocalAdNetwork> adNetwork;
  if (const auto mode = eng::ads::ParseAdsMode(options.ads); mode && *mode != eng::ads::AdsMode::Off) {
    eng::ads::LocalAdSettings ads;
    ads.mode = *mode;
    ads.countdownSeconds = options.adSeconds;
    ads.region = region;
    ads.dataDir = dataDir;
    ads.seed = config.seed;
    adNetwork = std::make_unique<eng::ads::LocalAdNetwork>(engine, ads);
  }

  game::BootOptions boot;
  boot.dataDir = dataDir;
  boot.testMode = testMode;
  boot.region = options.region;
  boot.adNetwork = adNetwork.get();
  if (adNetwork) boot.directAdNetwork = &adNetwork->Direct();
  boot.remoteConfig = *game::ParseFetchOutcome(options.remoteConfig);
  boot.sprites = sprites;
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
    if (options.headless && !options.drawFrames) engine.SuspendDrawing(true);
    beforeFrame = [&](eng::Engine& e) {
      if (options.headless) e.WaitForSceneLoad();
      bot->BeforeFrame(e);
    };
  } else if (player && options.headless && shots.empty()) {
    // Nobody watches a headless replay either.
    engine.SuspendDrawing(true);
  } else if (!shots.empty()) {
    beforeFrame = [&](eng::Engine& e) {
      if (e.GetTime().frameCount == 1) shoot("first_frame.png");
    };
  }

  std::unique_ptr<eng::ContentWatch> watch;
  if (options.watchContent) {
    watch = std::make_unique<eng::ContentWatch>(config.contentDir);
    host.WatchContent(watch.get());
    eng::log::Info("Watching {} for changed templates, scenes and sprites", config.contentDir.string());
  }

  int code = host.Run(engine, beforeFrame);
  if (recorder) {
    recorder->Finish(engine.GetTime().frameCount, run_files::EndState(engine));
    recorder->Detach();
  }
  if (player) {
    code = ReplayVerdict(*player, engine);
    player->Detach();
  }
  game::MediationSdkSlot::Unregister(adNetwork.get());
  if (adNetwork) game::DirectSdkSlot::Unregister(&adNetwork->Direct());
  eng::log::Info("Quit after {:.1f} s of game time", engine.GetTime().unscaledTime);
  if (bot) code = bot->ExitCode();
  if (bot || player) {
    if (temporaryData && code == 0) {
      std::error_code ignored;
      std::filesystem::remove_all(dataDir, ignored);
    } else if (temporaryData) {
      std::cerr << "The log of this run is in " << (dataDir / "game.log").string() << "\n";
    }
  }
  return code;
}
