// The autoplay bot over the test levels, through the start-up scene, the stage flow and injected
// input: which levels it wins, what it says about the others, and the pictures it asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/storage/prefs.h"
#include "game/autoplay/autoplay_bot.h"
#include "tests/engine/storage/temp_dir.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using game::autoplay::AutoplayBot;

// Plays whole games with the bot at the controls and compares what it reports. Play opens an
// engine on a content folder, starts the first scene, and then alternates the bot's turn with one
// engine frame until the bot is finished. The report lines, picture names and exit code come back
// in a BotRun, which outlives the engine. One test uses the levels in this folder as they are,
// while the others work on a BrokenLevels copy with levels added that fail in different ways, so
// this folder is not written to.
const fs::path kLevels = fs::path(TRICKSTER_TEST_DATA_DIR) / "levels";

struct BotRun {
  std::vector<std::string> lines;
  std::vector<std::string> shots;
  // Stays at -1 until Play has asked the bot for its code.
  int exitCode = -1;
};

BotRun Play(const std::string& list, const fs::path& content = kLevels) {
  testing_support::TestEngine engine(content.c_str());
  engine->SetPrefs(eng::PrefStore::InMemory());
  std::string error;
  auto levels = game::autoplay::ParseLevelList(list, error);
  EXPECT_TRUE(levels) << error;
  std::ostringstream out;
  BotRun run;
  AutoplayBot bot(*levels, out, [&](const std::string& name) { run.shots.push_back(name); });
  engine->LoadScene("Splash");
  // Ten minutes of game time at most. Scenes load on a worker thread; as in the app's headless
  // run, each frame first waits for a pending load, so that a load takes the same frames however
  // busy the machine is and the bot's game-time timeouts never pass while it reads files.
  for (int frame = 0; frame < 60 * 600 && !bot.Finished(); ++frame) {
    engine->WaitForSceneLoad();
    bot.BeforeFrame(*engine);
    engine.Step();
  }
  EXPECT_TRUE(bot.Finished());
  EXPECT_TRUE(engine->QuitRequested()) << "the bot ends the game when it is done";
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  run.exitCode = bot.ExitCode();
  return run;
}

// LINE starts with PREFIX.
::testing::AssertionResult Starts(const std::string& line, const std::string& prefix) {
  // Searching backwards from position 0 can match only at the start, so the rest of the line is
  // not scanned.
  if (line.rfind(prefix, 0) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << line << "\" does not start with \"" << prefix << "\"";
}

using AutoplayBotTest = testing_support::GameTest;

TEST_F(AutoplayBotTest, WinsEveryTestLevelThroughTheStageFlow) {
  const BotRun run = Play("all");
  ASSERT_EQ(run.lines.size(), 4u) << ::testing::PrintToString(run.lines);
  EXPECT_TRUE(Starts(run.lines[0], "level 1: won in "));
  EXPECT_TRUE(Starts(run.lines[1], "level 2: won in "));
  EXPECT_TRUE(Starts(run.lines[2], "special level 1: won in "));
  EXPECT_EQ(run.lines[3], "3 passed, 0 failed");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.shots, (std::vector<std::string>{"level_01_start.png", "level_01_won.png", "level_02_start.png",
                                                 "level_02_won.png", "special_1_start.png", "special_1_won.png"}));
}

// The test levels copied to a folder of their own, with more levels that cannot be won.
class BrokenLevels {
 public:
  BrokenLevels() {
    fs::copy(kLevels, dir, fs::copy_options::recursive);
    // Level 3 taps the wrong thing; level 4 has no solution; level 5 names what is not there.
    Write("StageLevel/Level_3.json", R"({ "name": "Level_3",
      "components": [ { "type": "SingleLevelController" }, { "type": "ProbeLevel", "tap": "Gift", "found": "Gift" } ],
      "children": [ { "name": "Gift", "position": [0, 2], "components": [ { "type": "BoxCollider" }, { "type": "Tap" } ] },
                    { "name": "Decoy", "position": [0, -2], "components": [ { "type": "BoxCollider" } ] } ] })");
    Write("StageLevel/Level_3.solution.jsonc", R"({ "timeLimit": 3, "steps": [ { "do": "tap", "at": "Decoy" } ] })");
    Write("StageLevel/Level_4.json", R"({ "name": "Level_4", "components": [ { "type": "SingleLevelController" } ] })");
    Write("StageLevel/Level_5.json", R"({ "name": "Level_5", "components": [ { "type": "SingleLevelController" } ] })");
    Write("StageLevel/Level_5.solution.jsonc", R"({ "steps": [ { "do": "wait", "seconds": 0.2 }, { "do": "tap", "at": "Ghost" } ] })");
    Write("StageLevel/Level_6.json", R"({ "name": "Level_6", "components": [ { "type": "SingleLevelController" } ] })");
    Write("StageLevel/Level_6.solution.jsonc", R"({ "steps": [ { "do": "tapp", "at": "Ghost" } ] })");
  }
  void Write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }

  // Inside the test's own folder (suite, test and process in its name): tests run side by side,
  // and other builds run the same tests at the same time.
  storage_test::TempDir root;
  const fs::path dir = root / "levels";
};

TEST_F(AutoplayBotTest, SaysWhyALevelIsNotWonAndGoesOnToTheNext) {
  BrokenLevels content;
  const BotRun run = Play("3-6,9,s2,2", content.dir);
  ASSERT_EQ(run.lines.size(), 8u) << ::testing::PrintToString(run.lines);
  EXPECT_EQ(run.lines[0], "level 3: not won: no win within 3 s");
  EXPECT_TRUE(Starts(run.lines[1], "level 4: not won: no solution file ")) << "the level's start is still the game's";
  EXPECT_EQ(run.lines[2], "level 5: not won: step 2: no object \"Ghost\" in the level");
  EXPECT_EQ(run.lines[3], "level 6: not won: Level_6.solution.jsonc: step 1: unknown kind \"tapp\"");
  EXPECT_EQ(run.lines[4], "level 9: not won: no level template");
  EXPECT_EQ(run.lines[5], "special level 2: not won: the special-level catalogue has no entry 2");
  EXPECT_TRUE(Starts(run.lines[6], "level 2: won in ")) << "a failure leaves nothing held for the next level";
  EXPECT_EQ(run.lines[7], "1 passed, 6 failed");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_EQ(run.shots, (std::vector<std::string>{"level_03_start.png", "level_05_start.png", "level_02_start.png",
                                                 "level_02_won.png"}));
}

TEST_F(AutoplayBotTest, AllMeansEveryLevelWithATemplateInNumberOrder) {
  BrokenLevels content;
  content.Write("StageLevel/Level_10.json", R"({ "name": "Level_10", "components": [ { "type": "SingleLevelController" } ] })");
  const BotRun run = Play("all", content.dir);
  std::vector<std::string> played;
  for (const std::string& line : run.lines) played.push_back(line.substr(0, line.find(':')));
  EXPECT_EQ(played, (std::vector<std::string>{"level 1", "level 2", "level 3", "level 4", "level 5", "level 6",
                                              "level 10", "special level 1", "3 passed, 5 failed"}));
}

}  // namespace
