#include "options.h"

#include <CLI/CLI.hpp>

#include <iostream>

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out) {
  CLI::App app{"Trickster: a puzzle game of little tricks.\n\n"
               "Mouse: the left button is the finger (press, drag, release). Desktop stand-ins for\n"
               "phone gestures: the right button held shakes the device; arrow keys tilt it.\n"
               "F11 or Alt+Enter toggles full screen."};
  app.option_defaults()->always_capture_default();
  app.add_flag("--headless", out.headless,
               "No window and no audio device; fixed 60 Hz steps as fast as possible");
  app.add_option("--data-dir", out.dataDir, "Folder for the saved store and the log (default: the user's data folder)");
  app.add_option("--run-for", out.runFor, "Quit cleanly after this many seconds of game time")->check(CLI::NonNegativeNumber);
  app.add_flag("--test-mode", out.testMode, "Test mode: every advertisement is skipped");
  app.add_option("--region", out.region, "Two-letter device region, overriding the system locale (e.g. RU)")
      ->check([](const std::string& s) {
        return (s.size() == 2 && std::isalpha(static_cast<unsigned char>(s[0])) &&
                std::isalpha(static_cast<unsigned char>(s[1])))
                   ? std::string()
                   : std::string("a region is two letters");
      });
  std::uint64_t seed = 0;
  auto* seedOpt = app.add_option("--seed", seed, "Seed of the random numbers");
  app.add_option("--content-dir", out.contentDir, "Folder of the game's content")->check(CLI::ExistingDirectory);
  app.add_option("--screen-width", out.screenWidth, "Game area width in pixels")->check(CLI::Range(120, 8192));
  app.add_option("--screen-height", out.screenHeight, "Game area height in pixels")->check(CLI::Range(120, 8192));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  if (*seedOpt) out.seed = seed;
  for (char& c : out.region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return std::nullopt;
}
