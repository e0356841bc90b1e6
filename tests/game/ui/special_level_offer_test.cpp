// The special-level offer in the running game, over the stage's own catalogue: it opens after the
// win of every third main level from level 6 (after the rating popup where that comes), with a
// special level not played yet; its skip control comes exactly 3 s after it opens; an accept asks
// for one video at a time and, once the video pays, plays the offered level, records it as played
// and asks for no interstitial; an unfinished video changes nothing; a skip goes on to the next
// main level; its native slot fills when the popup's advertisement arrives. The levels are won by
// target finding's call, the controls pressed by injected input.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ads/local_ad_network.h"
#include "engine/storage/prefs.h"
#include "game/core/level_controller.h"
#include "game/core/pref_keys.h"
#include "game/core/stage_controller.h"
#include "game/ui/ui_special_level_offer.h"
#include "tests/engine/input/key_events.h"
#include "tests/game/ui/selector_session.h"
#include "tests/support/case_name.h"

namespace {

using game::GlobalController;
using game::LevelType;
using game::StageController;
using testing_support::CallLog;

// Rewarded videos that pay only when the test says the player watched one to its end; the other
// advertisements are logged.
class HeldVideos : public testing_support::FakeMediation {
 public:
  explicit HeldVideos(CallLog& log) : FakeMediation(log) {}
  std::vector<std::string> placements;
  std::vector<std::function<void()>> rewards;
  void ShowRewarded(std::function<void()> reward, const std::string& placement) override {
    placements.push_back(placement);
    rewards.push_back(std::move(reward));
  }
  void WatchToTheEnd() {
    ASSERT_FALSE(rewards.empty());
    auto reward = std::move(rewards.back());
    rewards.clear();
    reward();
  }
};

class SpecialLevelOfferTest : public selector_testing::SelectorSessionTest {
 protected:
  game::UISpecialLevelOffer& offer() { return *ui().specialOfferUI; }
  bool SkipShown() { return offer().btnSkip->Object().ActiveInHierarchy(); }
  static StageController& stage() { return *StageController::Instance(); }

  // The second launch, at home, with levels 1 to LEVEL - 1 done and the special levels PLAYED.
  void LaunchAtLevel(int level, std::vector<int> played) {
    LaunchToHome();
    analytics.emplace(log);  // in the launched game's place
    std::vector<int> done;
    for (int n = 1; n < level; ++n) done.push_back(n);
    SetProgress(level, done);
    data().ListLevelSpecialPlayed = std::move(played);
  }
  // Plays main level LEVEL from home that way and wins it, up to its end screen.
  void WinMainLevel(int level, std::vector<int> played) {
    LaunchAtLevel(level, std::move(played));
    TapPath(ui().homeScreen->Object(), "Play");
    session.Run(1);
    ASSERT_EQ(GlobalController::CurrentLevelType, LevelType::Main);
    WinPlacedLevel();
  }
  void WinPlacedLevel() {
    ASSERT_TRUE(game::LevelController::Instance()->Level) << "no level placed";
    stage().End(true);  // as target finding does on the last find
    ASSERT_TRUE(session.RunUntil([] { return StageController::Instance()->EndScreenShown(); }));
    session.Run(0.5);  // the end screen comes in
    loadsAtWin = session->SceneLoadCount();
  }
  void PressNext() { TapPath(ui().endScreen->Object(), "Win/Next"); }
  // The next control, and the offer's fade and zoom.
  void OpenTheOffer() {
    PressNext();
    session.Run(0.3);
    ASSERT_TRUE(offer().IsShown()) << "the offer did not open";
  }
  bool Reloaded() { return session->SceneLoadCount() != loadsAtWin || session->SceneLoadPending(); }

  CallLog adLog;
  HeldVideos videos{adLog};
  CallLog log;
  std::optional<testing_support::FakeAnalytics> analytics;
  int loadsAtWin = 0;
};

TEST_F(SpecialLevelOfferTest, OpensAfterTheWinOfLevelSixWithASpecialLevelNotPlayedYet) {
  WinMainLevel(6, {0});
  PressNext();
  session.Run(0.3);
  ASSERT_TRUE(offer().IsShown());
  EXPECT_TRUE(offer().Object().ActiveInHierarchy());
  EXPECT_EQ(GlobalController::CurrentLevelSpecialIndex, 1) << "special level 1 is played: the other one";
  EXPECT_EQ(offer().levelAvatar->sprite.name, "avatar_special_2");
  EXPECT_EQ(offer().content->GetTransform().LocalScale().x, 1) << "zoomed in";
  EXPECT_EQ(offer().canvas->alpha, 1);
  EXPECT_TRUE(offer().canvas->interactable);
  EXPECT_FALSE(SkipShown());
  session.Run(1);
  EXPECT_FALSE(Reloaded()) << "the game waits for the player's choice";
}

TEST_F(SpecialLevelOfferTest, ItsNativeSlotKeepsItsCoverUntilAnAdvertisementArrives) {
  WinMainLevel(6, {0});
  selector_testing::ScriptedNatives natives;  // in the game's network's place
  OpenTheOffer();
  EXPECT_FALSE(offer().nao->HasAd());
  EXPECT_TRUE(offer().nao->noAdCover->ActiveInHierarchy());
  natives.Arrive("special_selector", "for another screen");
  session.Step(2);
  EXPECT_FALSE(offer().nao->HasAd());
  natives.Arrive("special_popup", "甜甜蛋糕店");
  session.Step(2);
  ASSERT_TRUE(offer().nao->HasAd());
  EXPECT_EQ(offer().nao->txtHeadline->text, "甜甜蛋糕店");
  EXPECT_FALSE(offer().nao->noAdCover->ActiveInHierarchy());
}

TEST_F(SpecialLevelOfferTest, ItsSkipControlComesExactlyThreeSecondsAfterItOpens) {
  WinMainLevel(9, {});
  const eng::GameObject& next = *ui().endScreen->Object().Find("Win/Next");
  const eng::Vec2 at = next.GetComponent<eng::UIElement>()->ScreenCenter();
  session->GetInput().InjectPointerDown(0, at);
  session.Step();
  session->GetInput().InjectPointerUp(0, at);
  ASSERT_TRUE(session.RunUntil([&] { return offer().IsShown(); }, 10));
  const double opened = session->GetTime().time;
  ASSERT_TRUE(session.RunUntil([&] { return SkipShown(); }, 400));
  EXPECT_NEAR(session->GetTime().time - opened, 3.0, 1e-6) << "the first frame it shows is the one 3 s on";
}

TEST_F(SpecialLevelOfferTest, AVideoNotWatchedToItsEndLeavesTheOfferOpenAndChangesNothing) {
  WinMainLevel(6, {0});
  OpenTheOffer();
  const std::string saved = session->GetPrefs()->GetString(game::pref_key::kGameData);
  TapPath(offer().Object(), "Panel/Play");
  ASSERT_EQ(videos.placements, std::vector<std::string>{"Special"});
  EXPECT_TRUE(log.Has("event special_level_play_001 level=001"));
  EXPECT_TRUE(offer().IsRequesting());
  TapPath(offer().Object(), "Panel/Play");
  EXPECT_EQ(videos.placements.size(), 1u) << "no second video while the first is asked for";

  session.Run(2);  // the player closes the video early: no reward comes
  EXPECT_TRUE(offer().IsShown());
  EXPECT_TRUE(offer().canvas->interactable);
  EXPECT_FALSE(Reloaded());
  EXPECT_EQ(GlobalController::CurrentLevelType, LevelType::Main);
  EXPECT_TRUE(stage().showingInter);
  EXPECT_EQ(data().ListLevelSpecialPlayed, std::vector<int>{0});
  EXPECT_EQ(session->GetPrefs()->GetString(game::pref_key::kGameData), saved);
  EXPECT_FALSE(log.Has("event special_level_rewarded_001 level=001"));

  TapPath(offer().Object(), "Panel/Play");
  EXPECT_EQ(videos.placements.size(), 2u) << "and the player may try again";
}

TEST_F(SpecialLevelOfferTest, AVideoWatchedToItsEndPlaysTheOfferedLevelAndRecordsItAsPlayed) {
  WinMainLevel(6, {0});
  OpenTheOffer();
  TapPath(offer().Object(), "Panel/Play");
  adLog.Clear();
  videos.WatchToTheEnd();
  EXPECT_TRUE(log.Has("event special_level_rewarded_001 level=001"));
  EXPECT_FALSE(stage().showingInter);
  EXPECT_EQ(GlobalController::CurrentLevelType, LevelType::Special);
  session.WaitForVisit();
  EXPECT_EQ(game::LevelController::Instance()->LoadedLevel, "Special/Level_2");
  EXPECT_NE(session.PlacedLevel(), "");
  EXPECT_EQ(GlobalController::CurrentLevelType, LevelType::Special);
  EXPECT_EQ(GlobalController::CurrentLevelSpecialIndex, 1);
  EXPECT_FALSE(adLog.Has("mediation ShowInter")) << "the video was the advertisement of this break";
  EXPECT_EQ(data().ListLevelSpecialPlayed, (std::vector<int>{0, 1}));
  EXPECT_NE(session->GetPrefs()->GetString(game::pref_key::kGameData).find("\"ListLevelSpecialPlayed\":[0,1]"),
            std::string::npos)
      << "saved";
  EXPECT_EQ(data().LevelIndex, 7) << "the main levels stand where they were";
}

TEST_F(SpecialLevelOfferTest, SkippingGoesOnToTheNextMainLevelAsIfNoOfferHadCome) {
  WinMainLevel(6, {0});
  OpenTheOffer();
  session.Run(3);
  ASSERT_TRUE(SkipShown());
  adLog.Clear();
  TapPath(offer().Object(), "Panel/Skip");
  EXPECT_TRUE(offer().IsShown()) << "it fades out first";
  session.WaitForVisit();
  EXPECT_FALSE(offer().Object().ActiveInHierarchy());
  EXPECT_EQ(game::LevelController::Instance()->LoadedLevel, "StageLevel/Level_7");
  EXPECT_EQ(GlobalController::CurrentLevelType, LevelType::Main);
  EXPECT_TRUE(adLog.Has("mediation ShowInter"));
  EXPECT_TRUE(videos.placements.empty());
  EXPECT_EQ(data().ListLevelSpecialPlayed, std::vector<int>{0});
}

TEST_F(SpecialLevelOfferTest, AfterTheRatingPopupClosesTheOfferOpens) {
  WinMainLevel(15, {});  // the win makes 16, a multiple of 4
  PressNext();
  session.Run(0.5);
  EXPECT_FALSE(offer().IsShown()) << "the rating popup comes first";
  TapPath(ui().rateUI->Object(), "Panel/Stars/Star2");
  session.Run(0.8);
  EXPECT_TRUE(offer().IsShown());
  EXPECT_FALSE(Reloaded());
}

struct NoOfferCase {
  std::string name;
  int level;                // the main level won
  std::vector<int> played;  // special levels played before
  bool special = false;     // special level 1 won instead, with LEVEL the one the player is up to
};
void PrintTo(const NoOfferCase& c, std::ostream* os) { *os << c.name; }

class NoOffer : public SpecialLevelOfferTest, public ::testing::WithParamInterface<NoOfferCase> {};

TEST_P(NoOffer, TheNextControlGoesStraightOnToTheNextMainLevel) {
  const NoOfferCase& c = GetParam();
  if (c.special) {
    LaunchAtLevel(c.level, c.played);
    stage().ForceStartLevelSpecial(1);
    session.WaitForVisit();
    session.Run(0.5);
    ASSERT_TRUE(stage().willShowSpecialPopupIfAny) << "the progress has an offer due";
    WinPlacedLevel();
  } else {
    WinMainLevel(c.level, c.played);
  }
  GlobalController::IsRated = true;  // no rating popup on the way
  PressNext();
  session.Run(0.3);
  EXPECT_FALSE(offer().IsShown());
  EXPECT_TRUE(Reloaded());
  session.WaitForVisit();
  EXPECT_EQ(GlobalController::CurrentLevelType, LevelType::Main);
  const int next = c.special ? c.level : c.level + 1;
  EXPECT_EQ(game::LevelController::Instance()->LoadedLevel, "StageLevel/Level_" + std::to_string(next));
  EXPECT_TRUE(videos.placements.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoOffer,
    ::testing::Values(NoOfferCase{"Level3", 3, {}}, NoOfferCase{"Level5", 5, {}}, NoOfferCase{"Level7", 7, {}},
                      NoOfferCase{"EverySpecialLevelPlayed", 6, {0, 1}},
                      NoOfferCase{"ASpecialLevelWon", 6, {}, true}),
    testing_support::CaseName{});

}  // namespace

namespace {

// The offer over our local advertisement network, whose full-screen advertisement pauses the
// game: a video closed before its end leaves the offer as it was and takes the accept again
// afterwards; one watched to its end plays the offered level.
class SpecialLevelOfferOverOurNetworkTest : public testing_support::GameTest {
 protected:
  void SetUp() override { GlobalController::SetRegionOverride("US"); }
  void TearDown() override {
    if (network) {
      game::MediationSdkSlot::Unregister(network.get());
      game::DirectSdkSlot::Unregister(&network->Direct());
      network.reset();  // before the engine it hooks into
    }
    session.Quit();
  }
  // A later launch with the network, on the home screen past any app-open advertisement.
  void LaunchWithOurNetwork() {
    session.Launch();
    session.Start();
    eng::ads::LocalAdSettings settings;
    settings.countdownSeconds = 2;
    settings.loadSeconds = 0.5f;
    settings.region = "US";
    network = std::make_unique<eng::ads::LocalAdNetwork>(*session, settings);
    game::MediationSdkSlot::Register(network.get());
    game::DirectSdkSlot::Register(&network->Direct());
    ASSERT_TRUE(session.RunUntil([&] { return network->Fullscreen() || session->ActiveScene().Name() == "Game"; }));
    if (network->Fullscreen()) CloseTheAdvertisement();
    session.WaitForVisit();
    session.Run(1);
  }
  // Waits for its countdown to end, then closes it.
  void CloseTheAdvertisement() {
    ASSERT_TRUE(session.RunUntil([&] { return network->Fullscreen() && network->Fullscreen()->countdownDone; }));
    Tap(*network->FullscreenOverlay()->Find("Close"));
    session.Step(2);
  }
  void Tap(const eng::GameObject& object) {
    const eng::Vec2 at = object.GetComponent<eng::UIElement>()->ScreenCenter();
    session->GetInput().InjectPointerDown(0, at);
    session.Step();
    session->GetInput().InjectPointerUp(0, at);
    session.Step();
  }
  game::GameUIController& ui() { return *game::GameUIController::Instance(); }
  game::UISpecialLevelOffer& offer() { return *ui().specialOfferUI; }

  testing_support::StageSession session;
  std::unique_ptr<eng::ads::LocalAdNetwork> network;
};

TEST_F(SpecialLevelOfferOverOurNetworkTest, AVideoClosedEarlyChangesNothingAndOneWatchedToItsEndPlaysTheLevel) {
  LaunchWithOurNetwork();
  game::GameData& data = game::DataController::Instance()->Data;
  data.LevelIndex = GlobalController::CurrentLevelIndex = 6;
  data.Levels = {1, 2, 3, 4, 5};
  data.ListLevelSpecialPlayed = {0};
  Tap(*ui().homeScreen->Object().Find("Play"));
  session.Run(1);
  StageController::Instance()->End(true);
  ASSERT_TRUE(session.RunUntil([] { return StageController::Instance()->EndScreenShown(); }));
  session.Run(0.5);
  Tap(*ui().endScreen->Object().Find("Win/Next"));
  session.Run(0.5);
  ASSERT_TRUE(offer().IsShown());

  Tap(*offer().Object().Find("Panel/Play"));
  ASSERT_TRUE(network->Fullscreen()) << "the video is on screen";
  EXPECT_EQ(network->Fullscreen()->format, eng::ads::AdFormat::Rewarded);
  Tap(*network->FullscreenOverlay()->Find("Close"));  // before its end
  session.Step(2);
  ASSERT_FALSE(network->Fullscreen());
  EXPECT_TRUE(offer().IsShown());
  EXPECT_EQ(GlobalController::CurrentLevelType, LevelType::Main);
  EXPECT_EQ(data.ListLevelSpecialPlayed, std::vector<int>{0});

  // The next video loads, and the player tries again and watches it all.
  session.Run(game::UISpecialLevelOffer::kRequestRest + 1.5);
  const int loads = session->SceneLoadCount();
  Tap(*offer().Object().Find("Panel/Play"));
  ASSERT_TRUE(network->Fullscreen()) << "a second try shows a video again";
  CloseTheAdvertisement();
  ASSERT_TRUE(session.RunUntil([&] { return session->SceneLoadCount() != loads; }));
  session.WaitForVisit();
  EXPECT_EQ(game::LevelController::Instance()->LoadedLevel, "Special/Level_2");
  EXPECT_EQ(data.ListLevelSpecialPlayed, (std::vector<int>{0, 1}));
}

// Escape over the video the accept asked for is the video's: it closes it as its close does
// (before its end: no reward) and the offer under it stays; the next press skips the offer.
TEST_F(SpecialLevelOfferOverOurNetworkTest, EscapeOverItsVideoClosesOnlyTheVideo) {
  LaunchWithOurNetwork();
  game::GameData& data = game::DataController::Instance()->Data;
  data.LevelIndex = GlobalController::CurrentLevelIndex = 6;
  data.Levels = {1, 2, 3, 4, 5};
  data.ListLevelSpecialPlayed = {0};
  Tap(*ui().homeScreen->Object().Find("Play"));
  session.Run(1);
  StageController::Instance()->End(true);
  ASSERT_TRUE(session.RunUntil([] { return StageController::Instance()->EndScreenShown(); }));
  session.Run(0.5);
  Tap(*ui().endScreen->Object().Find("Win/Next"));
  ASSERT_TRUE(session.RunUntil([&] { return offer().btnSkip->Object().ActiveInHierarchy(); }, 400));

  Tap(*offer().Object().Find("Panel/Play"));
  ASSERT_TRUE(network->Fullscreen()) << "the video is on screen";
  const int loads = session->SceneLoadCount();
  testing_support::PressAndReleaseKey(session->GetInput(), SDL_SCANCODE_ESCAPE);
  session.Step(2);
  EXPECT_FALSE(network->Fullscreen()) << "the video closed";
  session.Run(0.5);  // longer than the offer's fade would take
  EXPECT_TRUE(offer().IsShown()) << "and nothing under it: one press, one thing";
  EXPECT_EQ(session->SceneLoadCount(), loads);
  EXPECT_EQ(GlobalController::CurrentLevelType, LevelType::Main) << "no reward for a video closed early";
  EXPECT_EQ(data.ListLevelSpecialPlayed, std::vector<int>{0});

  testing_support::PressAndReleaseKey(session->GetInput(), SDL_SCANCODE_ESCAPE);
  ASSERT_TRUE(session.RunUntil([&] { return session->SceneLoadCount() != loads; }));
  session.WaitForVisit();
  EXPECT_EQ(game::LevelController::Instance()->LoadedLevel, "StageLevel/Level_7") << "the offer skipped";
}

}  // namespace
