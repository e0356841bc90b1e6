/*
 * Drives the game from its splash scene to an open stage, with saved data in a folder of the
 * test's own. Launch starts the game and waits for the stage; a later wait in the same session
 * needs a further scene load, because each wait remembers the load count it settled at. Starting
 * again keeps the folder, so a test can check what survives a restart.
 */
#include "tests/game/support/stage_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/storage/prefs.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/services/analytics/local_services.h"

namespace testing_support {
namespace {

// Suite, test and process in the name: CTest runs every test in a process of its own, and other
// builds run the same tests at the same time.
std::filesystem::path DataDirForThisTest() {
  // This is null outside a running test, so a session must be made while a test runs. Suite A,
  // test B in process 42 gives the folder trickster_A_B_42.
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::filesystem::temp_directory_path() / ("trickster_" + std::string(test->test_suite_name()) + "_" +
                                                   test->name() + "_" + std::to_string(getpid()));
}

}  // namespace

StageSession::StageSession(const char* contentDir) : contentDir_(contentDir), dataDir_(DataDirForThisTest()) {
  // Process ids get reused, so a folder left by an earlier run could otherwise supply old saves.
  std::filesystem::remove_all(dataDir_);
}

StageSession::~StageSession() {
  // Quits first, so the folder is removed only after the game has been shut down.
  Quit();
  std::filesystem::remove_all(dataDir_);
}

void StageSession::Launch() {
  Start();
  WaitForVisit();
}

void StageSession::Start() {
  Quit();
  game::GlobalController::ResetStatics();
  // Events and the configuration server live in the data folder, as in the app.
  game::LocalServicesSettings services = game::local_services::Settings();
  services.dataDir = dataDir_;
  // Set before the engine is made and the first scene loads, so the services find this folder from
  // the start.
  game::local_services::Configure(services);
  NewEngine();
  (*engine_)->SetPrefs(eng::PrefStore::Open(dataDir_));
  (*engine_)->LoadScene("Splash");
}

eng::Engine& StageSession::NewEngine() {
  engine_ = std::make_unique<TestEngine>(contentDir_);
  // The baseline for WaitForVisit: only loads after this count as a new visit.
  settledLoads_ = (*engine_)->SceneLoadCount();
  return **engine_;
}

void StageSession::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine_->Step();
    // Lets some real time pass with each frame, at least 30 milliseconds over 100 frames, so work
    // on other threads can progress.
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
}

void StageSession::WaitForVisit(int settleFrames) {
  eng::Engine& engine = **engine_;
  // The load count must pass the last settled one, or a stage still open from the previous visit
  // would satisfy the wait at once. A failure returns from this method only; the caller goes on.
  ASSERT_TRUE(RunUntil([&] {
    return engine.SceneLoadCount() > settledLoads_ && engine.ActiveScene().Name() == "Game" &&
           game::StageController::Instance() && game::GlobalController::CurrentStage != game::StageScreen::None;
  })) << "the stage scene did not open";
  settledLoads_ = engine.SceneLoadCount();
  Step(settleFrames);
}

std::string StageSession::PlacedLevel() {
  const game::LevelController* levels = game::LevelController::Instance();
  return levels && levels->Level ? levels->Level->Object().Name() : "";
}

}  // namespace testing_support
