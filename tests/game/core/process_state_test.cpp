// A reset of the process state leaves nothing of the game before it: no instance or service in
// its slot, GlobalController's statics as a fresh process has them, and neither the region and
// test-mode overrides nor the calendar's stand-in still in force.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/platform/region.h"
#include "game/core/calendar.h"
#include "game/core/global_controller.h"
#include "game/core/process_state.h"
#include "game/levels/framework/hand.h"
#include "tests/game/support/fake_services.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"

namespace {

using game::GlobalController;
using ProcessStateTest = testing_support::GameTest;

TEST_F(ProcessStateTest, AResetEmptiesEveryInstanceAndServiceSlot) {
  testing_support::TestEngine engine;
  engine->CreateObject("Global")->AddComponent<GlobalController>();
  engine->CreateObject("Hands")->AddComponent<game::Hand>();
  testing_support::CallLog log;
  testing_support::FakeMediation mediation{log};
  ASSERT_TRUE(GlobalController::Instance() && game::Hand::Instance() && game::MediationAds::Get());

  game::ResetProcessState();
  EXPECT_EQ(GlobalController::Instance(), nullptr);
  EXPECT_EQ(game::Hand::Instance(), nullptr);
  EXPECT_EQ(game::MediationAds::Get(), nullptr);
}

TEST_F(ProcessStateTest, AResetRestoresTheStaticsAndDropsEveryOverride) {
  GlobalController::CurrentLevelIndex = 9;
  GlobalController::CurrentStage = game::StageScreen::InGame;
  GlobalController::IsSoundOn = false;
  GlobalController::SetRegionOverride(eng::DeviceRegion() == "RU" ? "US" : "RU");
  GlobalController::ForceTestMode(true);
  const game::calendar::Date longAgo = std::chrono::sys_days{std::chrono::year{2001} / 1 / 1};
  game::calendar::SetTodayForTesting([longAgo] { return longAgo; });

  game::ResetProcessState();
  EXPECT_EQ(GlobalController::CurrentLevelIndex, 0);
  EXPECT_EQ(GlobalController::CurrentStage, game::StageScreen::None);
  EXPECT_TRUE(GlobalController::IsSoundOn);
  EXPECT_EQ(GlobalController::Region(), eng::DeviceRegion()) << "the region override is gone";
  EXPECT_NE(game::calendar::Today(), longAgo) << "the calendar reads the clock again";
  testing_support::TestEngine engine;
  EXPECT_FALSE(engine->CreateObject("Global")->AddComponent<GlobalController>()->ForTesting)
      << "test mode is no longer forced";
}

}  // namespace
