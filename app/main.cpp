// The desktop executable: parses the command line, opens a window (or runs headless) and plays.
#include <SDL.h>

#include <filesystem>

#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/host.h"
#include "game/core/boot.h"

int main(int argc, char** argv) {
  AppOptions options;
  if (auto code = ParseOptions(argc, argv, options)) return *code;

  std::filesystem::path dataDir = options.dataDir;
  if (dataDir.empty()) {
    if (char* pref = SDL_GetPrefPath("Trickster", "Trickster")) {
      dataDir = pref;
      SDL_free(pref);
    } else {
      dataDir = std::filesystem::current_path() / "data";
    }
  }
  eng::log::OpenFile(dataDir);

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

  game::BootOptions boot;
  boot.dataDir = dataDir;
  boot.testMode = options.testMode;
  boot.region = options.region;
  game::Boot(engine, host, boot);

  int code = host.Run(engine);
  eng::log::Info("Quit after {:.1f} s of game time", engine.GetTime().unscaledTime);
  return code;
}
