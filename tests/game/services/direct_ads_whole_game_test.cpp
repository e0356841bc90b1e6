// The start-up scene outside region RU with our local network serving the direct formats: the
// app-open advertisement over the start-up scene holds the stage until it is closed, and with
// every load failing the stage opens when the 6 s loading bar is full.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/ads/local_ad_network.h"
#include "engine/ui/ui_element.h"
#include "game/autoplay/fingers.h"
#include "game/core/global_controller.h"
#include "game/services/ads/ad_networks.h"
#include "game/services/ads/direct_ads_controller.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/stage_session.h"

namespace {

using eng::ads::AdFormat;
using eng::ads::AdsMode;

class SplashAppOpenTest : public testing_support::GameTest {
 protected:
  void Start(AdsMode mode) {
    game::GlobalController::SetRegionOverride("US");
    session.Start();
    eng::ads::LocalAdSettings settings;
    settings.mode = mode;
    settings.countdownSeconds = 2;
    settings.loadSeconds = 0.5f;
    settings.region = "US";
    network = std::make_unique<eng::ads::LocalAdNetwork>(*session, settings);
    game::MediationSdkSlot::Register(network.get());
    game::DirectSdkSlot::Register(&network->Direct());
  }
  void TearDown() override {
    game::MediationSdkSlot::Unregister(network.get());
    game::DirectSdkSlot::Unregister(&network->Direct());
    network.reset();
    session.Quit();
  }
  bool OnStage() { return session->ActiveScene().Name() == "Game"; }

  testing_support::StageSession session;
  std::unique_ptr<eng::ads::LocalAdNetwork> network;
  eng::log::Capture lines;
};

TEST_F(SplashAppOpenTest, TheAppOpenAdShowsOverTheStartUpSceneAndTheStageOpensWhenItCloses) {
  Start(AdsMode::On);
  ASSERT_TRUE(session.RunUntil([&] { return network->Fullscreen().has_value(); }, 60 * 3));
  EXPECT_EQ(network->Fullscreen()->format, AdFormat::AppOpen);
  EXPECT_EQ(session->ActiveScene().Name(), "Splash");
  EXPECT_TRUE(game::DirectAdsController::Instance()->isShowingAOAAd);
  session.Run(8);  // far past the loading time: the stage waits for the advertisement
  EXPECT_FALSE(OnStage());
  ASSERT_TRUE(network->Fullscreen()->closeVisible);
  game::autoplay::Fingers fingers(*session, nullptr);
  fingers.Down(0, network->FullscreenOverlay()->Find("Close")->GetComponent<eng::UIElement>()->ScreenCenter());
  session.Step(2);
  fingers.Up(0);
  session.WaitForVisit();
  EXPECT_TRUE(OnStage());
  EXPECT_TRUE(lines.Contains("Closed app open ad"));
  EXPECT_TRUE(lines.Contains("the app-open advertisement closed"));
}

TEST_F(SplashAppOpenTest, WithEveryLoadFailingTheStageOpensWhenTheBarIsFull) {
  Start(AdsMode::Fail);
  ASSERT_TRUE(session.RunUntil([&] { return OnStage(); }));
  EXPECT_GE(session->GetTime().time, 6.0);
  EXPECT_LT(session->GetTime().time, 6.5);
  EXPECT_TRUE(lines.Contains("Failed to load the AOA. (reason: No fill)"));
  EXPECT_TRUE(lines.Contains("the loading bar is full"));
  EXPECT_FALSE(network->Fullscreen());
}

}  // namespace
