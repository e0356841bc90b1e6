// The stage flow played through real scene loads: the start-up scene, the persistent services,
// visits of the stage scene, wins, skips, restarts, selectors and the rating prompt. The screens,
// advertisement networks and analytics are recording stand-ins.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/storage/prefs.h"
#include "game/core/calendar.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/splash_controller.h"
#include "game/core/stage_controller.h"
#include "tests/game/support/fake_services.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/stage_session.h"

namespace {

using game::DataController;
using game::GlobalController;
using game::LevelController;
using game::LevelType;
using game::StageController;
using game::StageScreen;
using testing_support::CallLog;

// Root component of the levels in the test's stage data. It only counts the calls it receives, so
// a test can tell that a placed level was set up once and started once.
class FlowTestLevel : public game::LevelRoot {
  ENG_COMPONENT(FlowTestLevel)
 public:
  int setUps = 0, starts = 0;
  void SetUp() override { ++setUps; }
  void StartLevel() override { ++starts; }
};
// Level templates are built from loaded data, so the component has to be registered before a scene
// load can put it on a level.
ENG_REGISTER_COMPONENT(FlowTestLevel);

class StageFlowTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    // A fixed day keeps anything that reads the game calendar from depending on when the tests
    // run.
    game::calendar::SetTodayForTesting([] { return std::chrono::sys_days{std::chrono::year{2026} / 12 / 23}; });
    // The region decides which network the banner calls go to, so it is pinned here instead of
    // being taken from the machine.
    GlobalController::SetRegionOverride("US");
  }
  void TearDown() override { session.Quit(); }

  // A launch that ends up playing a level, from the home screen if it opens there.
  void LaunchIntoLevel() {
    session.Launch();
    // The very first launch goes straight into a level, while later ones open on the home screen.
    // Tests that launch in a loop meet both cases.
    if (GlobalController::CurrentStage == StageScreen::Home) {
      stage().StartGame();
      session.Step(3);
    }
  }
  // The instance is looked up at each call because a reload of the stage scene can replace the
  // controller. Don't keep the returned reference across a visit.
  StageController& stage() { return *StageController::Instance(); }
  game::GameData& data() { return DataController::Instance()->Data; }
  void Win() {
    // The end screen comes half a second after End, so running for a full second leaves it showing
    // when this returns.
    stage().End(true);
    session.Run(1.0);
  }

  testing_support::StageSession session{TRICKSTER_TEST_DATA_DIR "/stage"};
  CallLog log;
  testing_support::FakeScreens screens{log};
  testing_support::FakeMediation mediation{log};
  testing_support::FakeAnalytics analytics{log};
  testing_support::FakeAttribution attribution{log};
};

TEST_F(StageFlowTest, FirstLaunchOpensLevelOneAndTheNextLaunchOpensHome) {
  session.Launch();
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::InGame);
  EXPECT_EQ(session.PlacedLevel(), "Level_1");
  EXPECT_TRUE(log.Has("ShowInGameUI 1"));
  EXPECT_FALSE(log.Has("SwitchStageUI fade")) << "no home screen on the very first launch";
  auto* level = LevelController::Instance()->Level->Object().GetComponent<FlowTestLevel>();
  EXPECT_EQ(level->setUps, 1);
  EXPECT_EQ(level->starts, 1);

  // The second launch keeps the stored preferences of the first, which is why the open count
  // reaches 2 and the home screen appears.
  log.Clear();
  session.Launch();
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::Home);
  EXPECT_TRUE(log.Has("SwitchStageUI fade"));
  EXPECT_EQ(session.PlacedLevel(), "");
  EXPECT_EQ(session->GetPrefs()->GetInt("AppOpenCount"), 2);
}

TEST_F(StageFlowTest, AWinRecordsTheLevelAdvancesAndSaves) {
  session.Launch();
  log.Clear();
  stage().End(true);
  // Reporting happens at once but the end screen waits 0.5 s. The check at 0.1 s falls before it
  // and the one at 0.7 s after it.
  session.Run(0.1);
  EXPECT_TRUE(log.Has("level_complete 1 attempts 0"));
  EXPECT_TRUE(log.Has("event checkpoint_001"));
  EXPECT_TRUE(log.Has("af af_level_achieved af_level=001"));
  EXPECT_TRUE(log.Has("ShowConfetti"));
  EXPECT_FALSE(log.Has("ShowGameEnd win")) << "the end screen waits half a second";
  session.Run(0.6);
  EXPECT_TRUE(log.Has("ShowGameEnd win"));
  EXPECT_TRUE(log.Has("direct LoadBannerAd collapsible") || !game::DirectAds::Get());
  // A new record lists level 1 already: its win is reported in full but not listed again.
  EXPECT_EQ(data().Levels, (std::vector<int>{1})) << "the record does not grow with every win of level 1";
  // With {1} as the completed list, the first gap is 2. The saved index and the current level both
  // move there before the player presses Next.
  EXPECT_EQ(data().LevelIndex, 2);
  EXPECT_EQ(GlobalController::CurrentLevelIndex, 2);

  stage().Next();
  // The 100 coins of a win are credited by Next, not by End; until then the balance is still 0.
  EXPECT_EQ(data().Coin, 100);
  session.WaitForVisit();
  EXPECT_EQ(session.PlacedLevel(), "Level_2");
  session.Launch();
  EXPECT_EQ(data().LevelIndex, 2) << "saved across launches";
  EXPECT_EQ(data().Coin, 100);
}

TEST_F(StageFlowTest, ASecondEndIsIgnoredAndAReplayedLevelLogsNothing) {
  session.Launch();
  // Both calls come in the same frame, before the end screen is up, so the second has to be turned
  // away by the state the first one set and not by the screen.
  stage().End(true);
  stage().End(true);
  session.Run(1.0);
  EXPECT_EQ(log.Count("ShowGameEnd win"), 1);
  EXPECT_EQ(data().Levels, (std::vector<int>{1}));

  stage().Next();
  session.WaitForVisit();
  // Level 2 is put in the completed list before it is replayed. Its win is therefore not logged as
  // a completion, and the next level is the first gap in {1, 2, 3}, which is 4.
  data().Levels = {1, 2, 3};
  stage().ForceStartLevel(2);
  session.WaitForVisit();
  log.Clear();
  Win();
  EXPECT_FALSE(log.Has("level_complete 2 attempts 0")) << "level 2 was already completed";
  EXPECT_EQ(data().LevelIndex, 4) << "back to the first gap";
}

// The prompt depends on the level that comes next, not on the one just won. Winning 3 with {1, 2,
// 3} listed makes LevelIndex 4 and prompts; winning 4 makes it 5 and does not. The third case
// repeats the first with the player already rated.
TEST_F(StageFlowTest, RatingPromptOnEveryFourthLevelUntilRated) {
  struct Case { std::vector<int> levels; int playing; bool rated; bool prompt; };
  for (const Case& c : {Case{{1, 2, 3}, 3, false, true}, Case{{1, 2, 3, 4}, 4, false, false},
                        Case{{1, 2, 3}, 3, true, false}}) {
    LaunchIntoLevel();
    data().Levels = c.levels;
    GlobalController::CurrentLevelIndex = c.playing;
    GlobalController::IsRated = c.rated;
    Win();
    log.Clear();
    const int loads = session->SceneLoadCount();
    stage().Next();
    session.Run(0.1);
    EXPECT_EQ(log.Has("ShowRateUs"), c.prompt) << "LevelIndex " << data().LevelIndex;
    if (c.prompt) {
      EXPECT_EQ(session->SceneLoadCount(), loads) << "the prompt waits for the player";
      // Closing the prompt is what lets the stage go on to the next level; without this call the
      // wait below would have no visit to wait for.
      screens.rateClose();
    }
    session.WaitForVisit();
    EXPECT_EQ(GlobalController::CurrentStage, StageScreen::InGame);
  }
}

TEST_F(StageFlowTest, RewardedBonusSuppressesTheInterstitialOfThisVisitOnly) {
  session.Launch();
  Win();
  log.Clear();
  stage().WatchAdsEarnX();
  EXPECT_TRUE(log.Has("mediation ShowRewarded BonusCoin"));
  // The figure is five times the 100 coins of a normal win. Only the analytics line carries it,
  // and the balance checked next is untouched.
  EXPECT_TRUE(log.Has("earn cash 500 x5watchads"));
  EXPECT_EQ(data().Coin, 0) << "the bonus is reported, not paid";
  // The player has just watched a rewarded advertisement, so leaving this visit through Next asks
  // for no interstitial. The mark lasts for this visit alone, as the Restart below shows.
  stage().Next();
  EXPECT_FALSE(log.Has("mediation ShowInter"));
  session.WaitForVisit();
  log.Clear();
  stage().Restart();
  EXPECT_TRUE(log.Has("mediation ShowInter")) << "a new visit asks again";
}

TEST_F(StageFlowTest, UnwatchedRewardGrantsNothing) {
  session.Launch();
  mediation.grantRewards = false;
  stage().WatchAdsSkipLevel();
  session.Run(0.2);
  EXPECT_EQ(data().LevelIndex, 1);
  EXPECT_EQ(session.PlacedLevel(), "Level_1");
}

TEST_F(StageFlowTest, SkipLevelMarksTheLevelDoneAndMovesOnWithoutInterstitial) {
  session.Launch();
  log.Clear();
  // The count of replays is reported as the attempts of the skipped level and then cleared, so the
  // next level starts from 0.
  GlobalController::ReplayCount = 2;
  stage().WatchAdsSkipLevel();
  EXPECT_TRUE(log.Has("event skip_level_001 level=001"));
  EXPECT_TRUE(log.Has("level_skip 1 attempts 2"));
  EXPECT_FALSE(log.Has("mediation ShowInter"));
  EXPECT_EQ(GlobalController::ReplayCount, 0);
  EXPECT_EQ(GlobalController::CurrentLevelIndex, 2);
  EXPECT_EQ(data().LevelIndex, 2);
  session.WaitForVisit();
  EXPECT_EQ(session.PlacedLevel(), "Level_2");
}

TEST_F(StageFlowTest, RestartKeepsASpecialLevelSpecial) {
  session.Launch();
  stage().ForceStartLevelSpecial(2);
  session.WaitForVisit();
  EXPECT_EQ(session.PlacedLevel(), "Special_2");
  // A restart reloads the stage, so the level type and number have to survive in state outside the
  // scene; otherwise a main level would be placed here. It also adds one to ReplayCount.
  stage().Restart();
  session.WaitForVisit();
  EXPECT_EQ(session.PlacedLevel(), "Special_2");
  EXPECT_EQ(GlobalController::CurrentLevelType, LevelType::Special);
  EXPECT_EQ(GlobalController::ReplayCount, 1);
  Win();
  EXPECT_EQ(data().Levels, std::vector<int>{1}) << "a special win records no main level";
  // The completed list still holds only 1, so the first gap is 2, whichever special level was won.
  EXPECT_EQ(data().LevelIndex, 2) << "every win moves on to the next level in order";
  stage().Next();
  session.WaitForVisit();
  EXPECT_EQ(GlobalController::CurrentLevelType, LevelType::Main);
  EXPECT_EQ(session.PlacedLevel(), "Level_2");
}

TEST_F(StageFlowTest, ScreenTransitionsFollowTheStageTable) {
  session.Launch();
  Win();
  log.Clear();
  int loads = session->SceneLoadCount();
  // Leaving a level goes through a scene load, which clears the placed level and IsOver. Moves
  // between the selector and the home screen only swap screens, so the load count is taken again
  // before the next step.
  stage().GetBackToLevelSelector();
  session.WaitForVisit();
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::LevelSelector);
  EXPECT_FALSE(stage().IsOver);
  EXPECT_TRUE(log.Has("ShowLevelSelector"));
  EXPECT_EQ(session.PlacedLevel(), "") << "a fresh stage, with nothing of the level left on it";
  EXPECT_GT(session->SceneLoadCount(), loads) << "leaving a level for the selector reloads the stage";
  loads = session->SceneLoadCount();

  stage().GetBackHome();
  session.Step(2);
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::Home);
  EXPECT_TRUE(log.Has("HideLevelSelector"));
  EXPECT_EQ(session->SceneLoadCount(), loads) << "leaving the selector does not reload";

  stage().ForceStartLevel(3);
  session.WaitForVisit();
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::InGame);
  EXPECT_EQ(session.PlacedLevel(), "Level_3");
  EXPECT_EQ(data().LevelIndex, 2) << "replaying from the selector leaves the progress alone";

  stage().GetBackHome();
  session.WaitForVisit();
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::Home);
  EXPECT_EQ(session.PlacedLevel(), "");

  // Play uses the current level, which the replay set to 3, and not the saved LevelIndex, which is
  // still 2.
  stage().StartGame();
  session.Step(3);
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::InGame);
  EXPECT_EQ(session.PlacedLevel(), "Level_3") << "play starts the current level without a reload";
}

TEST_F(StageFlowTest, SpecialPopupPreparedOnEveryThirdLevelAfterTheThird) {
  testing_support::FakeDirect direct{log};
  // Level 3 is a multiple of three but is too early, 6 and 9 qualify, and 7 is no multiple.
  // StartLevel is called directly after LevelIndex is set, because the launch has already made its
  // own decision for another level.
  for (int levelIndex : {3, 6, 7, 9}) {
    session.Launch();
    data().LevelIndex = levelIndex;
    log.Clear();
    eng::log::Capture lines;
    stage().StartLevel();
    const bool expected = levelIndex > 3 && levelIndex % 3 == 0;
    EXPECT_EQ(stage().willShowSpecialPopupIfAny, expected) << levelIndex;
    EXPECT_EQ(lines.Contains("will show special level popup"), expected) << levelIndex;
    EXPECT_EQ(log.Has("direct PreloadNative special_popup"), expected) << levelIndex;
  }
}

TEST_F(StageFlowTest, SpecialLevelChooser) {
  session.Launch();
  // LevelIndex is the level to play next, so 4 means level 3 is done and entry 0 is due; with 0
  // already played, or at 5, nothing is. In the random range the played lists leave at most one
  // entry to draw, so each expected value is certain: 7 with {1} played can only give 0.
  struct Case { int levelIndex; std::vector<int> played; int expected; };
  // Two catalogue entries: levels up to 6 follow the every-third-level rule.
  // From LevelIndex 6 on (three times the catalogue) a random unplayed entry is chosen.
  for (const Case& c : {Case{4, {}, 0}, Case{4, {0}, -1}, Case{5, {}, -1}, Case{7, {1}, 0}, Case{10, {0}, 1},
                        Case{10, {0, 1}, -1}}) {
    data().LevelIndex = c.levelIndex;
    data().ListLevelSpecialPlayed = c.played;
    stage().listLevelSpecialIndexes = {0, 1};
    EXPECT_EQ(stage().GetRandomSpecialLevelID(), c.expected) << "LevelIndex " << c.levelIndex;
  }
}

TEST_F(StageFlowTest, StageSceneOpenedDirectlySendsThePlayerToStartUp) {
  session.NewEngine();
  // Empty preferences make this a first launch, so after start-up the player lands in level 1 and
  // not on the home screen.
  session->SetPrefs(eng::PrefStore::InMemory());
  session->LoadScene("Game");
  session.Step(2);
  EXPECT_EQ(session->ActiveScene().Name(), "Splash");
  session.WaitForVisit();
  EXPECT_EQ(session.PlacedLevel(), "Level_1");
}

TEST_F(StageFlowTest, MissingTemplateLeavesTheStageWithoutALevelAndGoesHome) {
  session.Launch();
  session.Launch();  // opens on the home screen, with no level placed
  stage().LevelLimit = 0;  // no wrap: there is no Level_7
  // Under the usual limit of 3, level 7 would wrap to Level_1 and start normally. With the limit
  // at 0 the number is used as it is and no template is found.
  GlobalController::CurrentLevelIndex = 7;
  // Opening on the home screen has already logged a fade, so the log is cleared to make the fade
  // found below the one that brings the player back.
  log.Clear();
  eng::log::Capture lines;
  stage().StartGame();
  session.Step(30);
  EXPECT_EQ(session.PlacedLevel(), "");
  EXPECT_FALSE(log.Has("ShowInGameUI 7"));
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::Home);
  EXPECT_TRUE(log.Has("SwitchStageUI fade"));
  EXPECT_TRUE(lines.Contains("Level 7 cannot start: back to the home screen"));
}

TEST_F(StageFlowTest, TheLevelLimitIsTheLevelsBuiltAndOnlyNumbersWithoutATemplateWrap) {
  session.Launch();
  EXPECT_EQ(stage().LevelLimit, 3) << "Level_1 to Level_3 are built; Level_5 was built out of order";
  // The limit stops at the first missing number, so Level_5 does not raise it, yet level 5 still
  // uses its own template. Levels 4, 6 and 7 have none and wrap by 3: 6 becomes (6 - 1) % 3 + 1 =
  // 3.
  struct Case { int level; const char* placed; };
  for (const Case& c : {Case{3, "Level_3"}, Case{4, "Level_1"}, Case{5, "Level_5"}, Case{6, "Level_3"},
                        Case{7, "Level_1"}}) {
    log.Clear();
    stage().ForceStartLevel(c.level);
    session.WaitForVisit();
    EXPECT_EQ(session.PlacedLevel(), c.placed) << "level " << c.level;
    EXPECT_TRUE(log.Has("ShowInGameUI " + std::to_string(c.level))) << "the title shows the level's own number";
    // Dropping the six characters of "Level_" leaves the template number. GetCurrentLevel reports
    // that wrapped number, while the title keeps the level the player asked for.
    EXPECT_EQ(LevelController::Instance()->GetCurrentLevel(), std::stoi(std::string(c.placed).substr(6)));
  }
}

TEST_F(StageFlowTest, ALevelPlacedAtDesignTimeIsUsedAsItIs) {
  session.NewEngine();
  eng::GameObject* stageObject = session->CreateObject("Stage");
  auto* lc = stageObject->AddComponent<LevelController>();
  // The level must be a child of the stage before LoadLevel runs, since that is where an existing
  // one is found. LoadLevel still returns the number asked for.
  eng::GameObject* placed = session->CreateObject("Placed", stageObject);
  placed->AddComponent<FlowTestLevel>();
  EXPECT_EQ(lc->LoadLevel(2, 3), 2);
  lc->SetUpLevel();
  ASSERT_TRUE(lc->Level);
  EXPECT_EQ(&lc->Level->Object(), placed);
  EXPECT_EQ(stageObject->Children().size(), 1u) << "no template was instantiated";
  EXPECT_EQ(lc->CurrentLevel, 2);
}

// ---- Start-up with the direct network's app-open advertisement -----------------------------

class SplashTest : public StageFlowTest {
 protected:
  // The first launch, then a second one with the app-open advertisement in play.
  void SecondLaunchWith(bool available) {
    session.Launch();
    // The advertisement is made available only after the first launch is over, so it can affect
    // the second start-up alone. Start is used there because the test has to look at the splash
    // scene before the stage opens.
    direct.aoaAvailable = available;
    session.Start();
    session.Step(2);
  }
  testing_support::FakeDirect direct{log};
};

TEST_F(SplashTest, WithoutAnAppOpenAdvertisementTheStageOpensWhenTheBarIsFull) {
  SecondLaunchWith(false);
  // The bar fills somewhere between these two checks, at about 5.5 s and 6.5 s after start-up.
  session.Run(5.5);
  EXPECT_EQ(session->ActiveScene().Name(), "Splash");
  session.Run(1.0);
  EXPECT_EQ(session->ActiveScene().Name(), "Game");
}

TEST_F(SplashTest, AnAppOpenAdvertisementHoldsTheStageUntilItCloses) {
  SecondLaunchWith(true);
  // Nine seconds is well past the moment the stage opens without an advertisement, so only the
  // open advertisement can be holding it back.
  session.Run(9.0);
  EXPECT_TRUE(direct.showingAoa);
  EXPECT_EQ(session->ActiveScene().Name(), "Splash");
  direct.CloseAoa();
  session.Step(3);
  EXPECT_EQ(session->ActiveScene().Name(), "Game");
}

// ---- The advertisement wrappers ------------------------------------------------------------

TEST_F(StageFlowTest, AdvertisementWrappersRouteByRegionAndSkipInTestMode) {
  testing_support::FakeDirect direct{log};
  struct Case { const char* region; bool testMode; std::vector<std::string> expected; };
  const std::vector<Case> cases = {
      {"RU", false, {"mediation ShowBanner", "mediation ShowMREC", "mediation ShowInter",
                     "mediation ShowRewarded Hint", "rewarded", "mediation ShowAOA", "mediation HideBanner"}},
      {"US", false, {"direct LoadBannerAd plain", "direct LoadBannerAd collapsible", "mediation ShowInter",
                     "mediation ShowRewarded Hint", "rewarded", "direct ShowAOA", "direct HideBanner"}},
      {"RU", true, {"rewarded", "mediation HideBanner"}},
      {"US", true, {"rewarded", "direct HideBanner"}},
  };
  // Only banners, the MREC and the app-open advertisement change network with the region;
  // interstitials and rewarded videos use mediation in both. Test mode drops every show call but
  // still grants the reward, and HideBanner goes through regardless.
  for (const Case& c : cases) {
    session.NewEngine();
    GlobalController::SetRegionOverride(c.region);
    GlobalController::ForceTestMode(c.testMode);
    auto* global = session->CreateObject("Global")->AddComponent<GlobalController>();
    // Creating the controller may log calls of its own. Clearing here leaves just the wrappers'
    // calls, which are compared as a whole list, so an extra or reordered call fails too.
    log.Clear();
    global->ShowBanner();
    global->ShowMREC();
    global->ShowInterstitial();
    global->ShowRewardedVideo([&] { log.Add("rewarded"); }, "Hint");
    EXPECT_FALSE(global->ShowAOA(nullptr));
    global->HideBanner();
    EXPECT_EQ(log.calls, c.expected) << c.region << (c.testMode ? " test mode" : "");
  }
}

}  // namespace
