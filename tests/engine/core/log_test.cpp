// The log file: it rotates before it grows large, it is the player's alone, and debug lines stay
// out of it unless asked for.
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/engine/storage/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using storage_test::TempDir;

// Reads the whole file in one go. A file that cannot be opened gives an empty text, so a check
// that something is absent would pass on it; pair it with a check that something is present.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes to a log file in a folder of its own, and stops writing there afterwards.
class LogFile : public ::testing::Test {
 protected:
  void TearDown() override {
    // Runs even when an ASSERT has left the test early, and before the folder member is destroyed.
    // The file and the debug flag belong to the log itself, not to this fixture, so both would
    // carry over into the next test.
    eng::log::CloseFile();
    eng::log::SetDebug(false);
  }
  TempDir dir;
};

TEST_F(LogFile, RotatesPastItsSizeKeepingTwoOlderFiles) {
  constexpr std::size_t kLimit = 4096;
  eng::log::OpenFile(dir.Path(), kLimit);
  // A thousand lines of more than 40 characters come to over 40,000 bytes, while three files of
  // 4096 hold 12,288, so old text has to be dropped.
  for (int i = 0; i < 1000; ++i) eng::log::Info("line {} of a long run: {}", i, std::string(40, 'x'));
  eng::log::CloseFile();
  for (const char* name : {"game.log", "game.1.log", "game.2.log"}) {
    ASSERT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_LE(fs::file_size(dir / name), kLimit) << name;
  }
  EXPECT_FALSE(fs::exists(dir / "game.3.log")) << "the oldest file is dropped";
  EXPECT_NE(ReadText(dir / "game.log").find("line 999 "), std::string::npos) << "the newest lines are in game.log";
}

TEST_F(LogFile, TheFolderAndEveryFileAreThePlayersAlone) {
  // Neither level exists yet, so opening the log has to create both, and both are checked below.
  const fs::path data = dir / "new/data";
  eng::log::OpenFile(data, 1024);
  // At least 4,000 bytes against a limit of 1024 fills all three files.
  for (int i = 0; i < 100; ++i) eng::log::Info("line {}: {}", i, std::string(40, 'x'));
  eng::log::CloseFile();
  for (const fs::path& folder : {dir / "new", data})
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
  for (const char* name : {"game.log", "game.1.log", "game.2.log"})
    EXPECT_EQ(fs::status(data / name).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
        << name;
}

TEST_F(LogFile, DebugLinesReachTheFileOnlyWhenAskedFor) {
  eng::log::OpenFile(dir.Path());
  eng::log::Capture capture;
  // Logged before SetDebug(true), so it must reach the capture but not the file.
  eng::log::Debug("per-event detail {}", 1);
  eng::log::Info("an information line");
  EXPECT_TRUE(capture.Contains("per-event detail 1")) << "tests still see debug lines";
  eng::log::SetDebug(true);
  eng::log::Debug("per-event detail {}", 2);
  eng::log::CloseFile();
  const std::string text = ReadText(dir / "game.log");
  EXPECT_EQ(text.find("per-event detail 1"), std::string::npos);
  EXPECT_NE(text.find("an information line"), std::string::npos);
  EXPECT_NE(text.find("per-event detail 2"), std::string::npos);
}

}  // namespace
