/*
 * Turns the command line into an AppOptions with CLI11. Apart from the seed, the options are bound
 * to fields of the caller's struct, so parsing fills it in place and an option not given leaves
 * its field as it was. The checks and exclusions run during the parse, so a bad value or a
 * forbidden pair ends in the one catch near the end. What the bindings can't express follows the
 * parse: whether a seed or a content folder was given at all, and the region's letter case.
 */
#include "options.h"

#include <CLI/CLI.hpp>

#include <iostream>

#include "game/autoplay/level_list.h"

// OUT must come in holding its defaults. An exit code of 0 is still a reason to stop: --help gives
// 0 and main quits on it, so a caller tests the optional, not the number.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out) {
  CLI::App app{"Trickster: a puzzle game of little tricks.\n\n"
               "Mouse: the left button is the finger (press, drag, release). Desktop stand-ins for\n"
               "phone gestures: the right button held shakes the device; arrow keys tilt it (Up turns\n"
               "it upside down); Shift held with a left press pins a second finger; the wheel pinches.\n"
               "Escape goes back (closes the topmost panel), F1 lists the controls, F11 or Alt+Enter\n"
               "toggles full screen."};
  // Must precede the options, which take these settings over as they are added. The help then
  // shows what a field holds at that moment as its default, e.g. 1080 for --screen-width.
  app.option_defaults()->always_capture_default();
  app.add_flag("--headless", out.headless,
               "No window and no audio device; fixed 60 Hz steps as fast as possible");
  app.add_option("--data-dir", out.dataDir, "Folder for the saved store and the log (default: the user's data folder)");
  // Zero passes the check and sets no limit, the same as leaving the option out.
  app.add_option("--run-for", out.runFor, "Quit cleanly after this many seconds of game time")->check(CLI::NonNegativeNumber);
  app.add_flag("--test-mode", out.testMode, "Test mode: every advertisement is skipped");
  app.add_option("--region", out.region, "Two-letter device region, overriding the system locale (e.g. RU)")
      ->check([](const std::string& s) {
        // A check returns an empty string to accept and a message to refuse. The casts matter
        // because std::isalpha is undefined for a negative char, which a byte of a non-ASCII
        // letter can be. "ru" passes here and becomes "RU" after the parse.
        return (s.size() == 2 && std::isalpha(static_cast<unsigned char>(s[0])) &&
                std::isalpha(static_cast<unsigned char>(s[1])))
                   ? std::string()
                   : std::string("a region is two letters");
      });
  // Parsed into a plain number and copied to OUT only when given, which keeps --seed 0 distinct
  // from no seed, for which main draws one.
  std::uint64_t seed = 0;
  auto* seedOpt = app.add_option("--seed", seed, "Seed of the random numbers");
  app.add_option("--content-dir", out.contentDir, "Folder of the game's content")->check(CLI::ExistingDirectory);
  // ApplyRecordedOptions holds recorded sizes to the same 120 to 8192. Change both together, or a
  // run recorded at a size allowed here is refused on replay.
  app.add_option("--screen-width", out.screenWidth, "Game area width in pixels")->check(CLI::Range(120, 8192));
  app.add_option("--screen-height", out.screenHeight, "Game area height in pixels")->check(CLI::Range(120, 8192));
  app.add_option("--autoplay", out.autoplay,
                 "Play these levels by their solutions and report each as won or not: 1-4,7 for main levels,\n"
                 "s1-s5 for special levels, or all. Exits non-zero when any is not won. Uses a fresh temporary\n"
                 "data folder unless --data-dir is given, with test mode off")
      ->check([](const std::string& s) {
        std::string error;
        // The parsed list is dropped here. main parses the text again and dereferences the result
        // without a test, relying on this check.
        return game::autoplay::ParseLevelList(s, error) ? std::string() : error;
      });
  // Kept for the exclusions below. An exclusion works both ways, whichever of the two options
  // comes first on the command line.
  auto* list = app.get_option("--autoplay");
  app.add_option("--autoplay-run", out.autoplayRun,
                 "Play this many levels in a row from the home screen as a player does (the play control, each\n"
                 "solution, the end screen's next control, the rating prompt and advertisements in between),\n"
                 "from the progress in --data-dir when given; reports as --autoplay does")
      ->check(CLI::Range(1, 100000))
      ->excludes(list);
  app.add_option("--shots", out.shotsDir,
                 "Folder for screenshots: with --autoplay, level_NN_start.png and level_NN_won.png (special_N_...)\n"
                 "for each level; otherwise first_frame.png of the first frame");
  app.add_flag("--draw-frames", out.drawFrames,
               "With --headless and a bot: draw every frame, as a window would, instead of only the --shots\n"
               "pictures (slower; for measuring drawing and memory)");
  app.add_option("--ads", out.ads,
                 "The local advertisement network: on (ads fill and show), flaky (about half the loads fail,\n"
                 "some displays fail), fail (every load fails) or off (no network)")
      ->check(CLI::IsMember({"on", "flaky", "fail", "off"}));
  app.add_option("--ad-seconds", out.adSeconds, "Countdown of a full-screen advertisement, in seconds")
      ->check(CLI::Range(0.0f, 120.0f));
  app.add_option("--remote-config", out.remoteConfig,
                 "How the remote configuration fetch ends: ok (values from remote_config.json in the data\n"
                 "folder), throttled, failed or pending")
      ->check(CLI::IsMember({"ok", "throttled", "failed", "pending"}));
  app.add_option("--lang", out.lang,
                 "The language of the texts for this run: zh (Chinese, the game's own) or en (English).\n"
                 "Without it: the language chosen in the settings, else English for an English system\n"
                 "locale and Chinese otherwise; the bot (--autoplay, --autoplay-run) plays in Chinese")
      ->check(CLI::IsMember({"zh", "en"}));
  app.add_option("--events", out.eventsFile, "Print this event log (events.jsonl of a data folder) as a table and exit");
  auto* record = app.add_option("--record", out.recordFile,
                                "Record this run into FILE: the options that change how it plays, the data folder's starting\n"
                                "files, every input with its frame and the frame each background load or fetch finished on.\n"
                                "--replay FILE plays it again")
                     ->excludes(list);
  // Excluding by name looks the option up at once, so those named here and in the loop below must
  // already have been added. --content-dir is not among them: given with --replay, it takes the
  // place of the recorded folder.
  auto* replay = app.add_option("--replay", out.replayFile,
                                "Play a run recorded with --record again, headless or in a window, from its starting data in a\n"
                                "fresh folder (a temporary one unless --data-dir names a new or empty folder), with its options;\n"
                                "says whether it ended in the recorded state (exit status 1 when not)")
                     ->check(CLI::ExistingFile)
                     ->excludes(record)
                     ->excludes(list)
                     ->excludes("--autoplay-run");
  app.add_flag("--watch-content", out.watchContent,
               "For making levels: a template, scene or sprite changed on disk (in the content folder) loads\n"
               "the scene again, the stage in the middle of a level, within half a second")
      ->excludes(record)
      ->excludes(replay);
  // A replay plays with the options it was recorded with.
  for (const char* recorded : {"--seed", "--region", "--test-mode", "--ads", "--ad-seconds", "--remote-config",
                               "--screen-width", "--screen-height", "--lang"})
    replay->excludes(recorded);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A request for help arrives as an exception too. exit prints the help or the error and
    // returns the status, 0 for help and nonzero for a bad option.
    return app.exit(e);
  }
  if (*seedOpt) out.seed = seed;
  // Tells ApplyRecordedOptions whether a recorded content folder may be used.
  out.contentDirGiven = app.count("--content-dir") > 0;
  for (char& c : out.region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return std::nullopt;
}
