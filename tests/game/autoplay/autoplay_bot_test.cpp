// The autoplay bot over the test levels, through the start-up scene, the stage flow and injected
// input: which levels it wins, what it says about the others, and the pictures it asks for.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/storage/prefs.h"
#include "game/autoplay/autoplay_bot.h"
#include "game/core/global_controller.h"
#include "tests/support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using game::autoplay::AutoplayBot;

const fs::path kLevels = fs::path(TRICKSTER_TEST_DATA_DIR) / "levels";

struct BotRun {
  std::vector<std::string> lines;
  std::vector<std::string> shots;
  int exitCode = -1;
};

BotRun Play(const std::string& list, const fs::path& content = kLevels) {
  game::GlobalController::ResetStatics();
  testing_support::TestEngine engine(content.c_str());
  engine->SetPrefs(eng::PrefStore::InMemory());
  std::string error;
  auto levels = game::autoplay::ParseLevelList(list, error);
  EXPECT_TRUE(levels) << error;
  std::ostringstream out;
  BotRun run;
  AutoplayBot bot(*levels, out, [&](const std::string& name) { run.shots.push_back(name); });
  engine->LoadScene("Splash");
  // Ten minutes of game time at most; scenes load on a worker thread, given a moment each frame.
  for (int frame = 0; frame < 60 * 600 && !bot.Finished(); ++frame) {
    bot.BeforeFrame(*engine);
    engine.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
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
  if (line.rfind(prefix, 0) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << line << "\" does not start with \"" << prefix << "\"";
}

TEST(AutoplayBotTest, WinsEveryTestLevelThroughTheStageFlow) {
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

}  // namespace
