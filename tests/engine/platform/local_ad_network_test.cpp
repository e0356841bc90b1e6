// Our local advertisement network as a player meets it: loads that answer after a while and fill
// by mode, a full-screen overlay that pauses the game, counts down on the real clock and shows its
// close control, rewards only for a video watched to its end, views at the bottom of the screen,
// and the consent question of the GDPR geography kept in its own file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/ads/consent_store.h"
#include "engine/platform/ads/local_ad_network.h"
#include "engine/ui/button.h"
#include "tests/engine/input/key_events.h"
#include "tests/support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using eng::ads::AdFormat;
using eng::ads::AdInfo;
using eng::ads::AdsMode;
using eng::ads::ConsentGeography;
using eng::ads::LocalAdNetwork;
using eng::ads::LocalAdSettings;

// Runs the network on a test engine and turns its events into lines of text, such as "loaded
// inter", which the tests look up with Has.
class LocalAdNetworkTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The network goes first, while the engine it was built on and its data folder still exist.
    network.reset();
    fs::remove_all(dataDir);
  }

  // Builds a network whose loads take one second and whose countdown takes five. A second call
  // replaces the network but keeps the data folder and the recorded events, which is how a test
  // plays a second launch. References from an earlier call are invalid after that.
  LocalAdNetwork& Open(AdsMode mode = AdsMode::On, const std::string& region = "US") {
    fs::create_directories(dataDir);
    LocalAdSettings settings;
    settings.mode = mode;
    settings.countdownSeconds = 5;
    settings.loadSeconds = 1;
    settings.region = region;
    settings.dataDir = dataDir;
    network = std::make_unique<LocalAdNetwork>(*engine, settings);
    network->initialized.Add([this](const eng::ads::SdkConfiguration& c) {
      // A geography other than Gdpr is written as "other", Unknown included.
      events.push_back("initialized " + c.countryCode + (c.consentFlowUserGeography == ConsentGeography::Gdpr ? " gdpr" : " other"));
    });
    // Makes a listener that puts a fixed word before the unit's name. The word is kept as a
    // pointer, so pass string literals, which live as long as the program.
    auto record = [this](const char* what) {
      return [this, what](const std::string& unit, const AdInfo&) { events.push_back(std::string(what) + " " + unit); };
    };
    network->interstitial.loaded.Add(record("loaded"));
    network->interstitial.displayed.Add(record("displayed"));
    network->interstitial.hidden.Add(record("hidden"));
    network->interstitial.revenuePaid.Add(record("revenue"));
    network->interstitial.loadFailed.Add([this](const std::string& unit, const eng::ads::AdError& e) {
      events.push_back("failed " + unit + ": " + e.message);
    });
    network->interstitial.displayFailed.Add([this](const std::string& unit, const eng::ads::AdError&, const AdInfo&) {
      events.push_back("display failed " + unit);
    });
    network->rewarded.loaded.Add(record("loaded"));
    network->rewarded.hidden.Add(record("hidden"));
    network->rewarded.receivedReward.Add([this](const std::string& unit, const eng::ads::Reward&, const AdInfo& info) {
      // The line holds the event, the unit and the placement, so "reward reward Hint" is a reward
      // from the unit named "reward" at the placement "Hint".
      events.push_back("reward " + unit + " " + info.placement);
    });
    network->mrec.revenuePaid.Add(record("revenue"));
    return *network;
  }
  // Matches a whole line anywhere in the record, whatever its position or count. Lines stay until
  // a test clears them.
  bool Has(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
  // Invokes the button's handler directly, with no pointer input. The ASSERT leaves this helper
  // alone; the calling test carries on after it.
  void PressClose() {
    const eng::ads::AdOverlay* overlay = network->FullscreenOverlay();
    ASSERT_TRUE(overlay);
    overlay->Find("Close")->GetComponent<eng::Button>()->onClick.Invoke();
  }

  // Declared before the network, so it is destroyed after it.
  testing_support::TestEngine engine;
  fs::path dataDir = fs::temp_directory_path() /
                     ("local_ads_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                      std::to_string(getpid()));
  std::unique_ptr<LocalAdNetwork> network;
  std::vector<std::string> events;
};

TEST_F(LocalAdNetworkTest, InitialisesOnTheFrameAfterTheCallWithTheCountryAndItsGeography) {
  Open(AdsMode::On, "US").Initialize();
  EXPECT_TRUE(events.empty()) << "events never come from inside the call that caused them";
  engine.Step();
  EXPECT_TRUE(Has("initialized US other"));
}

TEST_F(LocalAdNetworkTest, ALoadFillsAfterItsTimeAndAnInterstitialPausesTheGameUntilClosed) {
  LocalAdNetwork& ads = Open();
  ads.Initialize();
  engine.Step();
  ads.LoadInterstitial("inter");
  // 0.9 seconds fall short of the one-second load; the 0.2 that follow bring the total to 1.1 and
  // past it.
  engine.RunFor(0.9);
  EXPECT_FALSE(ads.IsInterstitialReady("inter"));
  engine.RunFor(0.2);
  EXPECT_TRUE(ads.IsInterstitialReady("inter"));
  EXPECT_TRUE(Has("loaded inter"));

  ads.ShowInterstitial("inter", "", "");
  // The pause takes effect inside the call, whereas the displayed and revenue events wait for the
  // next Step.
  EXPECT_EQ(engine->GetTime().timeScale, 0) << "the game stops under the advertisement";
  engine.Step();
  EXPECT_TRUE(Has("displayed inter"));
  EXPECT_TRUE(Has("revenue inter"));
  EXPECT_FALSE(ads.IsInterstitialReady("inter")) << "an advertisement shows once";
  ASSERT_TRUE(ads.Fullscreen());
  EXPECT_FALSE(ads.Fullscreen()->closeVisible);
  // Taken after the advertisement is up. An equal value after the countdown shows that game time
  // stood still while the close control still appeared.
  const double gameTime = engine->GetTime().time;
  // The tests count 60 steps to a second, so this covers the five-second countdown.
  engine.Step(60 * 5);
  EXPECT_EQ(engine->GetTime().time, gameTime) << "the countdown ran on the real clock";
  EXPECT_TRUE(ads.Fullscreen()->closeVisible);
  PressClose();
  engine.Step();
  EXPECT_FALSE(ads.Fullscreen());
  EXPECT_EQ(engine->GetTime().timeScale, 1);
  EXPECT_TRUE(Has("hidden inter"));
}

TEST_F(LocalAdNetworkTest, ARewardedVideoPaysOnlyWhenWatchedToItsEnd) {
  LocalAdNetwork& ads = Open();
  ads.Initialize();
  engine.Step();
  ads.LoadRewardedAd("reward");
  engine.RunFor(1.1);
  ads.ShowRewardedAd("reward", "Hint", "");
  // One second into a five-second video: the close control is already there, but the reward is not
  // earned yet.
  engine.Step(60);
  ASSERT_TRUE(ads.Fullscreen());
  EXPECT_TRUE(ads.Fullscreen()->closeVisible) << "a video may be closed early";
  PressClose();
  engine.Step(2);
  EXPECT_FALSE(Has("reward reward Hint")) << "closed early: no reward";

  ads.LoadRewardedAd("reward");
  engine.RunFor(1.1);
  ads.ShowRewardedAd("reward", "SkipLevel", "");
  // 302 steps, just past the five seconds. The reward is checked before the close is pressed, so
  // it comes from reaching the end of the video and not from closing it.
  engine.Step(60 * 5 + 2);
  EXPECT_TRUE(Has("reward reward SkipLevel"));
  PressClose();
  engine.Step();
  EXPECT_TRUE(Has("hidden reward"));
}

// Escape (the back button) over a full-screen advertisement is the advertisement's: before its
// close control shows it does nothing and reaches nothing under it; once the control shows it
// closes as the control does; a video closed early pays nothing.
TEST_F(LocalAdNetworkTest, EscapeClosesAFullScreenAdvertisementOnlyOnceItsCloseShows) {
  LocalAdNetwork& ads = Open();
  ads.Initialize();
  engine.Step();
  // The step after the key lets the engine handle the press, so BackRequested can be read straight
  // afterwards.
  auto pressEscape = [&] {
    testing_support::PressAndReleaseKey(engine->GetInput(), SDL_SCANCODE_ESCAPE);
    engine.Step();
  };
  ads.LoadInterstitial("inter");
  engine.RunFor(1.1);
  ads.ShowInterstitial("inter", "", "");
  engine.Step(60);
  pressEscape();
  ASSERT_TRUE(ads.Fullscreen()) << "no close control yet: the countdown runs on";
  EXPECT_FALSE(engine->GetInput().BackRequested()) << "taken, so the game under it never sees it";
  // With the 60 steps before the press and the one inside it, this makes 301, just over the
  // five-second countdown.
  engine.Step(60 * 4);
  ASSERT_TRUE(ads.Fullscreen()->closeVisible);
  pressEscape();
  EXPECT_FALSE(ads.Fullscreen());
  EXPECT_FALSE(engine->GetInput().BackRequested());
  EXPECT_EQ(engine->GetTime().timeScale, 1) << "the game goes on";
  // The overlay is gone and the time scale restored in the frame of the press; the hidden event is
  // delivered by a further step.
  engine.Step();
  EXPECT_TRUE(Has("hidden inter"));

  ads.LoadRewardedAd("reward");
  engine.RunFor(1.1);
  ads.ShowRewardedAd("reward", "Hint", "");
  engine.Step(30);
  pressEscape();
  EXPECT_FALSE(ads.Fullscreen()) << "a video's close is there from the start";
  // Six seconds are longer than the whole video, so a reward still running after the early close
  // would have shown up by now.
  engine.Step(60 * 6);
  EXPECT_FALSE(Has("reward reward Hint")) << "closed early: no reward";
  EXPECT_TRUE(Has("hidden reward"));

  pressEscape();
  EXPECT_TRUE(engine->GetInput().BackRequested()) << "with no advertisement up, the press is the game's";
}

TEST_F(LocalAdNetworkTest, EscapeLeavesTheConsentQuestionToItsAnswer) {
  // The region "DE" falls under the GDPR geography, so Initialize puts up the question and does
  // not finish until it is answered.
  LocalAdNetwork& ads = Open(AdsMode::On, "DE");
  ads.Initialize();
  engine.Step();
  ASSERT_TRUE(ads.ConsentDialog());
  testing_support::PressAndReleaseKey(engine->GetInput(), SDL_SCANCODE_ESCAPE);
  engine.Step();
  EXPECT_TRUE(ads.ConsentDialog()) << "the question has no close: only an answer ends it";
  EXPECT_FALSE(ads.IsInitialized());
  EXPECT_FALSE(engine->GetInput().BackRequested()) << "nor does the press reach the game under it";
}

// A failing load takes its second like any other and then answers with an error. Showing the unit
// without a filled advertisement is reported as an event and puts up no overlay.
TEST_F(LocalAdNetworkTest, TheFailModeNeverFillsAndShowingNothingFailsToDisplay) {
  LocalAdNetwork& ads = Open(AdsMode::Fail);
  ads.Initialize();
  engine.Step();
  ads.LoadInterstitial("inter");
  engine.RunFor(1.1);
  EXPECT_TRUE(Has("failed inter: No fill"));
  ads.ShowInterstitial("inter", "", "");
  engine.Step();
  EXPECT_TRUE(Has("display failed inter"));
  EXPECT_FALSE(ads.Fullscreen());
}

TEST_F(LocalAdNetworkTest, TheFlakyModeFillsSomeLoadsAndFailsOthers) {
  LocalAdNetwork& ads = Open(AdsMode::Flaky);
  ads.Initialize();
  engine.Step();
  int filled = 0;
  for (int i = 0; i < 40; ++i) {
    ads.LoadInterstitial("inter");
    engine.RunFor(1.1);
    if (ads.IsInterstitialReady("inter")) {
      ++filled;
      ads.ShowInterstitial("inter", "", "");
      engine.Step();
      // An advertisement that came up is run to its end and closed, so the next round starts with
      // the screen free and the game running.
      if (ads.Fullscreen()) {
        engine.Step(60 * 5 + 1);
        PressClose();
        engine.Step();
      }
    }
  }
  // The bounds are wide on purpose: 6 to 34 fills out of 40 pass, so the test demands a mixture
  // and no particular share.
  EXPECT_GT(filled, 5);
  EXPECT_LT(filled, 35);
}

TEST_F(LocalAdNetworkTest, ViewsShowOnlyOnceCreatedAndFilledAndPayOnEachShowing) {
  LocalAdNetwork& ads = Open();
  ads.Initialize();
  engine.Step();
  ads.ShowMRec("mrec");
  EXPECT_FALSE(ads.ViewOnScreen(AdFormat::MRec)) << "a unit never created shows nothing";
  // Creating the view also starts its load, since the test calls no separate load.
  ads.CreateMRec("mrec", eng::ads::ViewPosition::BottomCenter);
  ads.ShowMRec("mrec");
  EXPECT_FALSE(ads.ViewOnScreen(AdFormat::MRec)) << "not filled yet";
  // The earlier ShowMRec is remembered: the view appears once it has filled, without a second
  // call.
  engine.RunFor(1.1);
  EXPECT_TRUE(ads.ViewOnScreen(AdFormat::MRec));
  engine.Step();
  EXPECT_TRUE(Has("revenue mrec"));
  ads.HideMRec("mrec");
  EXPECT_FALSE(ads.ViewOnScreen(AdFormat::MRec));
}

TEST_F(LocalAdNetworkTest, TheGdprGeographyAsksOnceAndKeepsTheAnswerInItsOwnFile) {
  {
    LocalAdNetwork& ads = Open(AdsMode::On, "DE");
    ads.Initialize();
    engine.Step(3);
    EXPECT_FALSE(ads.IsInitialized()) << "the question comes first";
    ASSERT_TRUE(ads.ConsentDialog());
    // Refusing is an answer too. It lets initialisation finish, and HasUserConsent then stays
    // false.
    ads.ConsentDialog()->Find("Panel/Refuse")->GetComponent<eng::Button>()->onClick.Invoke();
    engine.Step();
    EXPECT_TRUE(Has("initialized DE gdpr"));
    EXPECT_FALSE(ads.HasUserConsent());
  }
  EXPECT_TRUE(fs::exists(dataDir / eng::ads::ConsentStore::kFileName));
  // The first launch left the same "initialized DE gdpr" line, which would satisfy the later check
  // by itself.
  events.clear();
  // A new network on the same data folder, so the answer it finds comes from the file.
  LocalAdNetwork& again = Open(AdsMode::On, "DE");
  again.Initialize();
  engine.Step();
  EXPECT_FALSE(again.ConsentDialog()) << "asked once";
  EXPECT_TRUE(Has("initialized DE gdpr"));
  bool done = false;
  // The flag becomes true when the callback arrives without an error.
  again.ShowCmpForExistingUser([&](std::optional<eng::ads::AdError> error) { done = !error; });
  ASSERT_TRUE(again.ConsentDialog());
  again.ConsentDialog()->Find("Panel/Agree")->GetComponent<eng::Button>()->onClick.Invoke();
  engine.Step();
  EXPECT_TRUE(done);
  EXPECT_TRUE(again.HasUserConsent());
  // A separate store opened on the folder shows that agreeing replaced the stored refusal.
  EXPECT_EQ(eng::ads::ConsentStore(dataDir).Answer(), true);
}

TEST(ConsentGeographyTest, TheEeaAndTheUnitedKingdomAreGdpr) {
  struct Case {
    const char* region;
    ConsentGeography geography;
  };
  // Norway and Iceland are in the EEA without being in the EU, and Switzerland is in neither. An
  // empty region gives Unknown, which is kept apart from Other.
  for (const Case& c : {Case{"DE", ConsentGeography::Gdpr}, Case{"GB", ConsentGeography::Gdpr}, Case{"NO", ConsentGeography::Gdpr},
                        Case{"IS", ConsentGeography::Gdpr}, Case{"RU", ConsentGeography::Other}, Case{"US", ConsentGeography::Other},
                        Case{"CH", ConsentGeography::Other}, Case{"", ConsentGeography::Unknown}})
    EXPECT_EQ(eng::ads::ConsentGeographyFor(c.region), c.geography) << c.region;
}

TEST(ConsentStoreTest, AnUnreadableFileCountsAsNeverAsked) {
  const fs::path dir = fs::temp_directory_path() / ("consent_store_unreadable_" + std::to_string(getpid()));
  fs::create_directories(dir);
  // The object is cut short and its value is text. The temporary stream closes the file before the
  // store reads it.
  std::ofstream(dir / eng::ads::ConsentStore::kFileName) << "{\"consent\": \"maybe\"";
  EXPECT_FALSE(eng::ads::ConsentStore(dir).Answer());
  fs::remove_all(dir);
}

}  // namespace
