#pragma once
// The desktop executable's command line.
#include <cstdint>
#include <optional>
#include <string>

struct AppOptions {
  bool headless = false;
  std::string dataDir;       // empty: the user's data folder
  double runFor = 0;         // seconds of game time; 0 runs until closed
  bool testMode = false;
  std::string region;        // empty: from the system locale
  std::optional<std::uint64_t> seed;
  std::string contentDir;
  int screenWidth = 1080;
  int screenHeight = 1920;
  std::string autoplay;      // levels for the autoplay bot ("1-4,7", "s1-s5", "all"); empty: play
  int autoplayRun = 0;       // levels the bot plays in a row from home as a player; 0: none
  std::string shotsDir;      // where screenshots go; empty: none
  bool drawFrames = false;   // a headless bot run draws every frame as a window would
  std::string ads = "on";    // the local advertisement network: on, flaky, fail or off
  float adSeconds = 5;       // countdown of a full-screen advertisement
  std::string remoteConfig = "ok";  // how the local configuration server answers a fetch
  std::string eventsFile;    // an event log to print as a table instead of playing
  std::string recordFile;    // where this run is recorded; empty: not recorded
  std::string replayFile;    // a recorded run to play back instead of playing
  bool contentDirGiven = false;  // --content-dir was on the command line
  bool watchContent = false; // a template or sprite changed on disk loads the scene again
  std::string lang;          // "zh" or "en"; empty: the settings' choice, else the system locale's
};

// Parses the command line. Returns an exit code when the program should stop (help, bad options).
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out);
