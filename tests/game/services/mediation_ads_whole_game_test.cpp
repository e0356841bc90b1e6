// The rewarded hint of a level played as a player plays it outside test mode: the hint control,
// the local network's video over the paused game, the close control pressed through the input
// path, and the hint shown only for a video watched to its end.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/ads/local_ad_network.h"
#include "engine/ui/ui_element.h"
#include "game/autoplay/fingers.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/services/ads/ad_networks.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/stage_session.h"

namespace {

using eng::ads::AdFormat;
using game::GlobalController;

// Runs a whole game session with a local ad network that plays its own videos, so that taps,
// pause, countdown and reward pass through the game's real path. Each test begins inside level 2
// with a video loaded.
class RewardedHintTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GlobalController::SetRegionOverride("US");
    session.Start();
    eng::ads::LocalAdSettings settings;
    // A video counts as watched after 2 seconds, and loading takes 0.5, which the one-second run
    // below covers. The tests' waits of 2.1 and 0.5 seconds depend on this countdown.
    settings.countdownSeconds = 2;
    settings.loadSeconds = 0.5f;
    settings.region = "US";
    network = std::make_unique<eng::ads::LocalAdNetwork>(*session, settings);
    game::MediationSdkSlot::Register(network.get());
    session.WaitForVisit();
    game::StageController::Instance()->ForceStartLevel(2);
    session.WaitForVisit();
    session.Run(1.0);  // the cover lifts; the video has loaded
    level = dynamic_cast<game::SingleLevelController*>(game::LevelController::Instance()->Level.Get());
    ASSERT_TRUE(level);
    fingers = std::make_unique<game::autoplay::Fingers>(*session, nullptr);
  }
  void TearDown() override {
    // The network leaves the slot before it is destroyed, so the game never holds a dangling
    // pointer, and it goes before the session it was built on quits.
    game::MediationSdkSlot::Unregister(network.get());
    network.reset();
    session.Quit();
  }
  void Tap(eng::Vec2 at) {
    fingers->Down(0, at);
    // Steps between press and release let the input path see them in separate frames, and the
    // steps after the release let its effect take place.
    session.Step(2);
    fingers->Up(0);
    session.Step(2);
  }
  void TapOn(const std::string& path) { Tap(fingers->ScreenOf({path})); }
  void TapClose() {
    const eng::ads::AdOverlay* overlay = network->FullscreenOverlay();
    ASSERT_TRUE(overlay);
    Tap(overlay->Find("Close")->GetComponent<eng::UIElement>()->ScreenCenter());
  }

  testing_support::StageSession session;
  std::unique_ptr<eng::ads::LocalAdNetwork> network;
  std::unique_ptr<game::autoplay::Fingers> fingers;
  game::SingleLevelController* level = nullptr;
};

TEST_F(RewardedHintTest, AVideoWatchedToItsEndShowsTheHint) {
  TapOn("/GameUI/Canvas/InGameUI/Top/HintSlot/Hint");
  ASSERT_TRUE(network->Fullscreen());
  EXPECT_EQ(network->Fullscreen()->format, AdFormat::Rewarded);
  EXPECT_EQ(session->GetTime().timeScale, 0) << "the level waits under the video";
  EXPECT_FALSE(level->hand);
  // The level's time scale is 0, yet the countdown goes on, so it does not depend on the paused
  // game's time. 2.1 seconds takes it just past its end.
  session.Run(2.1);
  TapClose();
  EXPECT_FALSE(network->Fullscreen());
  EXPECT_EQ(session->GetTime().timeScale, 1);
  // The hand appears only some time after the level resumes, so the test polls for up to 60
  // seconds.
  EXPECT_TRUE(session.RunUntil([&] { return static_cast<bool>(level->hand); }, 60)) << "the hint did not show";
}

TEST_F(RewardedHintTest, AVideoClosedEarlyShowsNoHint) {
  TapOn("/GameUI/Canvas/InGameUI/Top/HintSlot/Hint");
  ASSERT_TRUE(network->Fullscreen());
  // Half a second is well short of the 2-second countdown, so the close comes before the reward is
  // earned.
  session.Run(0.5);
  TapClose();
  EXPECT_FALSE(network->Fullscreen());
  session.Run(1.0);
  EXPECT_FALSE(level->hand);
}

}  // namespace
