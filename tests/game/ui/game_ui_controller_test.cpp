// The interface controller on the game's own interface template: the scaler rule, the cover of
// every transition, the level title, the layers of each stage, the end screen, the hint purchase,
// the coin counter, the shop badge, the test-mode switch, and the controls reaching the
// operations they stand for.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/fx/particle_system.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/presentation/sound_controller.h"
#include "game/ui/game_ui_controller.h"
#include "game/ui/shop_link.h"
#include "game/ui/ui_settings.h"
#include "tests/game/support/fake_services.h"
#include "tests/game/support/game_test.h"
#include "tests/game/ui/ui_fixture.h"
#include "tests/support/case_name.h"

namespace {

using game::GameUIController;
using game::GlobalController;
using game::LevelType;
using game::StageScreen;

// Holds the engine, the fake services and the built interface that the tests share. A test first
// calls Build, then drives the controller directly or taps through UiFixture, lets the engine run,
// and reads the screens, the saved data or the call log. Waits in seconds are picked to fall just
// before or just after the end of a fade, so changing a transition's length means changing the
// waits that measure it.
class GameUITest : public testing_support::GameTest, protected ui_testing::UiFixture {
 protected:
  // Runs before Build, so the region and the level are already fixed when the services and the
  // interface are created. Level 12 is the one the hint tests expect to find in the log.
  void SetUp() override {
    GlobalController::SetRegionOverride("US");
    GlobalController::CurrentLevelIndex = 12;
  }

  // The persistent services a visit finds, then the interface.
  void Build(bool testMode = false) {
    global = engine->CreateObject("Global")->AddComponent<GlobalController>();
    // Set before the interface exists, because the interface decides while it is being built
    // whether its test-mode switch shows.
    global->ForTesting = testMode;
    data = engine->CreateObject("Data")->AddComponent<game::DataController>();
    BuildInterface();
  }
  // Can be called again after Build: it makes another interface over the same services and points
  // ui at the new one. The frame lets the new interface start before a test reads it.
  void BuildInterface() {
    ui = engine->Instantiate("UI/GameUI")->GetComponent<GameUIController>();
    engine.Step();
  }
  // The screen of STAGE, once the cover has lifted.
  void ShowStage(StageScreen stage) {
    // SwitchStageUI is not told which stage to show, so the global stage has to be set first. The
    // half second outlasts the cover, which is gone 0.45 s after a switch.
    GlobalController::CurrentStage = stage;
    ui->SwitchStageUI(true);
    engine.RunFor(0.5);
  }
  // PATH starts below the interface's root object, as in "Canvas/Home/Play". CentreOf uses the
  // result unchecked, so its path must name an existing object that has a UIElement.
  eng::GameObject* Find(const std::string& path) { return ui->Object().Find(path); }
  eng::Vec2 CentreOf(const std::string& path) {
    return Find(path)->GetComponent<eng::UIElement>()->ScreenCenter();
  }
  // The screens the controller delegates to.
  game::HomeScreen& home() { return *ui->homeScreen; }
  game::InGameBar& bar() { return *ui->inGameBar; }
  game::EndScreen& end() { return *ui->endScreen; }
  game::CoinShopBadge& coins() { return *ui->coinShopBadge; }
  // Opacity and blocking are read separately because they change at different moments: the cover
  // blocks input as soon as a break begins, while it is still transparent.
  float CoverAlpha() { return ui->cover->color.a; }
  // The cover stops input only when it is a raycast target and active along with its parents;
  // losing either one counts as lifted.
  bool CoverBlocks() { return ui->cover->raycastTarget && ui->cover->Object().ActiveInHierarchy(); }

  // Must stay above the three fakes: members are initialised in declaration order, and each fake
  // is constructed with this log. Sharing one log lets a test look up any service's call in one
  // place.
  testing_support::CallLog log;
  testing_support::FakeAnalytics analytics{log};
  testing_support::FakeMediation mediation{log};
  testing_support::FakeDirect direct{log};
  // This pointer and the two below are null until Build has run. They only refer to components on
  // engine objects; nothing here deletes them.
  GlobalController* global = nullptr;
  game::DataController* data = nullptr;
  GameUIController* ui = nullptr;
};

// ---- Scaling ----------------------------------------------------------------------------------

struct ScreenCase {
  // Each case pairs a screen in pixels with the expected scaler match: 0 fits the width, 1 fits
  // the height.
  eng::Vec2 screen;
  float match;
};
// GoogleTest finds this by argument-dependent lookup and prints a case as, for example, 1080x2400
// instead of its raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.screen.x << "x" << c.screen.y; }

class ScalerRuleTest : public GameUITest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScalerRuleTest, NarrowScreensFitTheWidthOthersTheHeight) {
  // The size is set before Build so that the interface is created for this screen and not resized
  // to it.
  engine->SetScreenSize(GetParam().screen);
  Build();
  // Without this check an interface with no scalers would pass, as the loop below would have
  // nothing to compare.
  ASSERT_FALSE(ui->canvasScalers.empty());
  for (const auto& scaler : ui->canvasScalers) EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, GetParam().match);
  EXPECT_EQ(GameUIController::IsUIMatchWidth(GetParam().screen), GetParam().match == 0);
}

// Width over height is 0.45 for the first screen, 0.75 for the second and 0.5625 for the third, so
// the change from width to height lies between 0.45 and 0.5625.
INSTANTIATE_TEST_SUITE_P(Screens, ScalerRuleTest,
                         ::testing::Values(ScreenCase{{1080, 2400}, 0}, ScreenCase{{1536, 2048}, 1},
                                           ScreenCase{{1080, 1920}, 1}),
                         testing_support::CaseName());

// ---- The cover ----------------------------------------------------------------------------------

TEST_F(GameUITest, AVisitStartsUnderTheCoverUntilItsScreenIsShown) {
  Build();
  EXPECT_FLOAT_EQ(CoverAlpha(), 1);
  EXPECT_TRUE(CoverBlocks());
  GlobalController::CurrentStage = StageScreen::Home;
  ui->SwitchStageUI(true);
  engine.RunFor(0.3);
  EXPECT_TRUE(CoverBlocks()) << "input waits for the cover to be gone";
  // Makes 0.45 s since the switch, by which time the fade has ended and input is released.
  engine.RunFor(0.15);
  EXPECT_FLOAT_EQ(CoverAlpha(), 0);
  EXPECT_FALSE(CoverBlocks());
}

// With a 0.3 s fade and no delay, the callback has not run at 0.2 s, has run once at 0.32 s, and
// the cover is gone at 0.67 s. Reading the opacity inside the callback shows that whatever it
// swaps stays unseen.
TEST_F(GameUITest, ALevelBreakRunsItsCallbackBehindTheOpaqueCoverThenLiftsIt) {
  Build();
  ui->ShowInGameUI(12);
  engine.RunFor(0.5);
  int calls = 0;
  // No real opacity is negative, so -1 cannot be mistaken for a value the callback recorded.
  float alphaAtCallback = -1;
  ui->ShowLevelBreak([&] { ++calls; alphaAtCallback = CoverAlpha(); }, 0.3f, 0, true);
  EXPECT_TRUE(CoverBlocks()) << "input is stopped at once";
  engine.RunFor(0.2);
  EXPECT_EQ(calls, 0);
  engine.RunFor(0.12);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(alphaAtCallback, 1);
  EXPECT_EQ(bar().levelCurrent->text, "") << "the title is cleared behind the cover";
  engine.RunFor(0.35);
  EXPECT_FLOAT_EQ(CoverAlpha(), 0);
  EXPECT_FALSE(CoverBlocks());
  EXPECT_EQ(calls, 1);
}

// The last argument decides whether the cover lifts. Two seconds is far longer than the 0.3 s
// fade, so a cover that was merely late in lifting would show up here.
TEST_F(GameUITest, ALevelBreakThatKeepsTheCoverLeavesItOpaqueAndBlocking) {
  Build();
  ShowStage(StageScreen::Home);
  bool called = false;
  ui->ShowLevelBreak([&] { called = true; }, 0.3f, 0, false);
  engine.RunFor(2);
  EXPECT_TRUE(called);
  EXPECT_FLOAT_EQ(CoverAlpha(), 1);
  EXPECT_TRUE(CoverBlocks());
}

TEST_F(GameUITest, TheCoverWaitsOutTheDelayBeforeLifting) {
  Build();
  ShowStage(StageScreen::Home);
  ui->ShowLevelBreak({}, 0.3f, 0.5f, true);
  // The fade takes 0.3 s and the delay 0.5 s, so lifting starts at about 0.8 s. At 0.75 s the
  // cover is still opaque, and at 1.15 s it has gone. The callback is empty, which the break
  // accepts.
  engine.RunFor(0.75);
  EXPECT_FLOAT_EQ(CoverAlpha(), 1);
  engine.RunFor(0.4);
  EXPECT_FLOAT_EQ(CoverAlpha(), 0);
  EXPECT_FALSE(CoverBlocks());
}

TEST_F(GameUITest, TheCoverStopsPressesFromReachingTheControlsBelow) {
  Build();
  ShowStage(StageScreen::InGame);
  int hints = 0;
  bar().btnHint->onPress.AddListener([&] { ++hints; });
  const eng::Vec2 hint = bar().btnHint->ScreenCenter();
  // This tap proves that the point really hits the hint control; otherwise the unchanged count
  // under the cover would prove nothing.
  Tap(hint);
  EXPECT_EQ(hints, 1);
  ui->ShowLevelBreak({}, 0.3f, 0, true);
  Tap(hint);
  EXPECT_EQ(hints, 1);
}

// ---- The in-game bar ----------------------------------------------------------------------------

TEST_F(GameUITest, TheTitleShowsTheLevelNumberAsPassed) {
  Build();
  for (int level : {12, 51}) {
    ui->ShowInGameUI(level);
    EXPECT_EQ(bar().levelCurrent->text, "关卡 " + std::to_string(level));
  }
  // A marker text: if ShowInGameUI wrote any title for level 50, the marker would be lost.
  bar().levelCurrent->text = "its own title";
  ui->ShowInGameUI(50);
  EXPECT_EQ(bar().levelCurrent->text, "its own title") << "level 50 writes its own";
}

TEST_F(GameUITest, LevelSevenShowsItsNumberAsASeparateObject) {
  Build();
  ui->ShowInGameUI(7);
  // Called after ShowInGameUI, since that call writes the ordinary title, which has to be empty
  // for this level.
  ui->ShowUILevel7(7);
  EXPECT_EQ(bar().levelCurrent->text, "");
  EXPECT_TRUE(bar().level7->Object().ActiveInHierarchy());
  EXPECT_EQ(bar().level7->text, "7");
  ui->ShowInGameUI(8);
  // The label's parent is what gets switched off, so the check is on the parent's own flag.
  EXPECT_FALSE(bar().level7->Object().Parent()->ActiveSelf());
}

TEST_F(GameUITest, ASpecialLevelShowsTheHintButNoTitleSkipOrSpecialControl) {
  Build();
  eng::GameObject* hintSlot = bar().btnHint->Object().Parent();
  // Hidden beforehand so that the check below shows ShowInGameUI turning the hint back on, not
  // just leaving it alone.
  hintSlot->SetActive(false);
  GlobalController::CurrentLevelType = LevelType::Special;
  GlobalController::CurrentStage = StageScreen::InGame;
  ui->ShowInGameUI(3);
  EXPECT_FALSE(bar().levelCurrent->Object().ActiveSelf());
  EXPECT_FALSE(bar().btnNextLevel->Object().ActiveSelf());
  EXPECT_FALSE(bar().btnSeclectSpecialLevel->Object().ActiveSelf());
  EXPECT_TRUE(hintSlot->ActiveSelf());

  // The same interface then goes on to a main level, which must bring back what the special level
  // hid.
  GlobalController::CurrentLevelType = LevelType::Main;
  ui->ShowInGameUI(4);
  EXPECT_TRUE(bar().levelCurrent->Object().ActiveSelf());
  EXPECT_TRUE(bar().btnNextLevel->Object().ActiveSelf());
  EXPECT_TRUE(bar().btnSeclectSpecialLevel->Object().ActiveSelf());
}

TEST_F(GameUITest, HidingTheButtonsHidesTheTopRow) {
  Build();
  ui->HideButtonInGameUI();
  EXPECT_FALSE(bar().Top->ActiveSelf());
}

// ---- Layers -------------------------------------------------------------------------------------

struct LayerCase {
  StageScreen stage;
  // Both are false for the level selector, which covers neither layer's job but needs both out of
  // the way.
  bool home, inGame;  // shown and taking input
};
void PrintTo(const LayerCase& c, std::ostream* os) {
  // Indexed by the stage's numeric value, so the names must follow the enum's order, and a value
  // above 3 would read past the end.
  constexpr const char* kStages[] = {"None", "Home", "InGame", "LevelSelector"};
  *os << kStages[static_cast<int>(c.stage)];
}

class StageLayerTest : public GameUITest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(StageLayerTest, EachStageShowsItsOwnLayer) {
  Build();
  // The result label and the confetti are left on deliberately, so that the checks at the end show
  // the switch clearing what an earlier level left behind.
  end().resultLabel->SetActive(true);
  ui->ShowConfetti();
  ShowStage(GetParam().stage);
  // A hidden layer must also stop taking input: a group that is merely transparent could still
  // catch presses meant for the layer below.
  auto expectLayer = [](const eng::CanvasGroup& group, bool shown, const char* name) {
    EXPECT_FLOAT_EQ(group.Alpha(), shown ? 1 : 0) << name;
    EXPECT_EQ(group.blocksRaycasts, shown) << name;
    EXPECT_EQ(group.interactable, shown) << name;
  };
  expectLayer(*home().startUI, GetParam().home, "home");
  expectLayer(*bar().inGameUI, GetParam().inGame, "in-game bar");
  EXPECT_FALSE(end().resultLabel->ActiveSelf());
  EXPECT_FALSE(end().eVictory->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Stages, StageLayerTest,
                         ::testing::Values(LayerCase{StageScreen::Home, true, false},
                                           LayerCase{StageScreen::InGame, false, true},
                                           LayerCase{StageScreen::LevelSelector, false, false}),
                         testing_support::CaseName());

TEST_F(GameUITest, AnEndedLevelFadesTheBarOutAndStopsItsInputAtOnce) {
  Build();
  ShowStage(StageScreen::InGame);
  auto* stage = engine->CreateObject("Stage")->AddComponent<game::StageController>();
  engine.Step(3);
  // The level is marked over by hand, with the current stage still InGame, so it is this flag that
  // makes the switch fade the bar out. Input stops before any frame passes; the bar is still
  // visible at 0.15 s and gone at 0.35 s.
  stage->IsOver = true;
  ui->SwitchStageUI(false);
  EXPECT_FALSE(bar().inGameUI->blocksRaycasts);
  engine.RunFor(0.15);
  EXPECT_GT(bar().inGameUI->Alpha(), 0);
  engine.RunFor(0.2);
  EXPECT_FLOAT_EQ(bar().inGameUI->Alpha(), 0);
}

// ---- The end screen -----------------------------------------------------------------------------

TEST_F(GameUITest, TheWinScreenFadesInOverAHalfVeilAndThenTakesInput) {
  Build();
  ShowStage(StageScreen::InGame);
  ui->ShowGameEnd(true);
  EXPECT_TRUE(end().resultLabel->ActiveSelf());
  EXPECT_FALSE(bar().inGameUI->blocksRaycasts);
  // At 0.1 s the panel is still fading in and must not take a press; at 0.25 s it is opaque and
  // does.
  engine.RunFor(0.1);
  EXPECT_FALSE(end().resultWin->blocksRaycasts);
  engine.RunFor(0.15);
  EXPECT_FLOAT_EQ(end().resultCover->color.a, 0.5f);
  EXPECT_FLOAT_EQ(end().resultWin->Alpha(), 1);
  EXPECT_TRUE(end().resultWin->blocksRaycasts);
  EXPECT_FLOAT_EQ(end().resultFail->Alpha(), 0);
  EXPECT_FLOAT_EQ(bar().inGameUI->Alpha(), 0);
}

TEST_F(GameUITest, TheLossScreenShowsTheLossPanel) {
  Build();
  ui->ShowGameEnd(false);
  engine.RunFor(0.25);
  EXPECT_FLOAT_EQ(end().resultFail->Alpha(), 1);
  EXPECT_TRUE(end().resultFail->blocksRaycasts);
  EXPECT_FLOAT_EQ(end().resultWin->Alpha(), 0);
}

TEST_F(GameUITest, ClearingTheEndScreenLiftsTheVeilAndSweepsTheConfetti) {
  Build();
  ui->ShowConfetti();
  engine.RunFor(0.3);
  // Particles must exist first, or the zero count after clearing would hold even if nothing had
  // been swept.
  ASSERT_GT(end().eVictory->ParticleCount(), 0);
  ui->ShowGameEnd(true);
  engine.RunFor(0.25);
  // The confetti goes within this call, before another frame, while the veil takes up to 0.25 s to
  // fade.
  ui->ClearResultScreen();
  EXPECT_EQ(end().eVictory->ParticleCount(), 0);
  EXPECT_FALSE(end().eVictory->IsPlaying());
  engine.RunFor(0.25);
  EXPECT_FLOAT_EQ(end().resultCover->color.a, 0);
}

// ---- The hint -----------------------------------------------------------------------------------

class HintPurchaseTest : public GameUITest {
 protected:
  // Puts a bare level under a level controller and makes it the current one, so that the hint has
  // a level to act on. The index is set again after the frame, so the logged event is for level 12
  // whatever that frame did to it.
  void PlaceLevel() {
    auto* levels = engine->CreateObject("Levels")->AddComponent<game::LevelController>();
    level = engine->CreateObject("Level_12", &levels->Object())->AddComponent<game::SingleLevelController>();
    levels->Level.Reset(level);
    engine.Step();
    GlobalController::CurrentLevelIndex = 12;
  }
  game::SingleLevelController* level = nullptr;
};

TEST_F(HintPurchaseTest, AWatchedVideoShowsTheLevelsHintAndLogsIt) {
  // Test mode counts the video as watched. The event carries the level padded to three digits, so
  // 12 gives 012.
  Build(true);
  PlaceLevel();
  ui->WatchAdsShowHint();
  EXPECT_FALSE(bar().btnHint->Object().Parent()->ActiveSelf());
  EXPECT_TRUE(log.Has("event hint_level_012"));
  engine.RunFor(1.1);
  EXPECT_TRUE(level->isHinting) << "the level's own hint is running";
}

TEST_F(HintPurchaseTest, AVideoNotWatchedToTheEndChangesNothing) {
  Build(false);
  PlaceLevel();
  mediation.grantRewards = false;
  ui->WatchAdsShowHint();
  // Shows that the video was really requested, so the unchanged state below comes from the refused
  // reward and not from a request that was never made.
  EXPECT_TRUE(log.Has("mediation ShowRewarded Hint"));
  EXPECT_TRUE(bar().btnHint->Object().Parent()->ActiveSelf());
  EXPECT_FALSE(log.Has("event hint_level_012"));
  // The same wait after which a granted hint is running, so a hint that started late would be
  // caught.
  engine.RunFor(1.1);
  EXPECT_FALSE(level->isHinting);
}

// ---- Coins, shop, sound, test mode ----------------------------------------------------------------

TEST_F(GameUITest, TheCoinCounterCountsInWholeNumbersAndPops) {
  Build();
  std::vector<std::string> shown;
  int done = 0;
  ui->UpdateCoin(10, 110, 1.0f, [&] { ++done; });
  float biggest = 0;
  while (engine->GetTime().unscaledTime < 1.2) {
    engine.Step();
    shown.push_back(coins().txtCoin->text);
    biggest = std::max(biggest, coins().txtCoin->GetTransform().LocalScale().x);
    // Stops a little short of the one-second count, so that the frame on which it finishes cannot
    // fail the check.
    if (engine->GetTime().unscaledTime < 0.95) {
      EXPECT_EQ(done, 0);
    }
  }
  EXPECT_EQ(done, 1);
  EXPECT_EQ(shown.back(), "110");
  int previous = 10;
  for (const std::string& text : shown) {
    // Comes before the conversion because stoi would accept "10.5" as 10 and hide the fraction.
    ASSERT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
    const int value = std::stoi(text);
    EXPECT_GE(value, previous);
    EXPECT_LE(value, 110);
    previous = value;
  }
  // The tolerance is there because the scale is sampled once a frame, and the peak may fall
  // between two samples.
  EXPECT_NEAR(biggest, 1.5f, 0.05f);
  EXPECT_FLOAT_EQ(coins().txtCoin->GetTransform().LocalScale().x, 1);
}

TEST_F(GameUITest, ANewCountReplacesOneUnderWay) {
  Build();
  bool firstDone = false;
  ui->UpdateCoin(0, 1000, 1.0f, [&] { firstDone = true; });
  engine.RunFor(0.3);
  ui->UpdateCoin(5, 6, 0.2f);
  // Runs to 1.3 s after the first count began, past its own end at 1 s. Had it survived, it would
  // have written 1000 and called back by now.
  engine.RunFor(1);
  EXPECT_EQ(coins().txtCoin->text, "6");
  EXPECT_FALSE(firstDone);
}

TEST_F(GameUITest, TheCounterStartsAtTheSavedCoins) {
  Build();
  data->Data.Coin = 345;
  // The counter takes its first value while the interface is built, so a second interface is
  // needed to pick up the changed coins.
  BuildInterface();
  EXPECT_EQ(coins().txtCoin->text, "345");
}

// Takes over the shop service for as long as it lives. Make it after Build, so that it replaces
// the shop the interface registered; as a local of the test it unregisters before the fixture's
// engine is torn down.
struct FakeShop : game::ShopLink {
  std::vector<game::ShopItemState> skins, weapons;
  FakeShop() { game::ShopService::Register(this); }
  ~FakeShop() override { game::ShopService::Unregister(this); }
  std::vector<game::ShopItemState> Skins() const override { return skins; }
  std::vector<game::ShopItemState> Weapons() const override { return weapons; }
  void OpenShop() override { ++opened; }
  int opened = 0;
};

TEST_F(GameUITest, TheShopBadgeFollowsUnlockedItemsNotYetOwned) {
  Build();
  FakeShop shop;  // in place of the interface's own shop
  ui->UpdateShopNoti();
  EXPECT_FALSE(coins().shopNoti->ActiveSelf());
  // Both skins are unlocked and only 1 is owned, so 2 lights the badge; owning both puts it out,
  // and the unowned weapon 7 lights it again. The badge is refreshed by an explicit call after
  // each change.
  shop.skins = {{1, true}, {2, true}};
  data->Data.SkinIDs = {1};
  ui->UpdateShopNoti();
  EXPECT_TRUE(coins().shopNoti->ActiveSelf());
  data->Data.SkinIDs = {1, 2};
  ui->UpdateShopNoti();
  EXPECT_FALSE(coins().shopNoti->ActiveSelf());
  shop.weapons = {{7, true}};
  ui->UpdateShopNoti();
  EXPECT_TRUE(coins().shopNoti->ActiveSelf());
}

using ShopBadge = testing_support::GameTest;

// Tests the rule by itself, passing the shop in directly with no interface and no registered
// service. Skin and weapon share id 3 so that mixing up the two owned lists would show.
TEST_F(ShopBadge, NewItemsAreUnlockedAndNotOwned) {
  struct Shop : game::ShopLink {
    std::vector<game::ShopItemState> skins, weapons;
    std::vector<game::ShopItemState> Skins() const override { return skins; }
    std::vector<game::ShopItemState> Weapons() const override { return weapons; }
    void OpenShop() override {}
  } shop;
  game::GameData data;
  EXPECT_FALSE(game::HasNewShopItem(shop, data)) << "an empty catalogue";
  shop.skins = {{3, false}};
  EXPECT_FALSE(game::HasNewShopItem(shop, data)) << "locked";
  shop.weapons = {{3, true}};
  data.SkinIDs = {3};
  EXPECT_TRUE(game::HasNewShopItem(shop, data)) << "a skin's id does not own the weapon of that id";
  data.WeaponIDs = {3};
  EXPECT_FALSE(game::HasNewShopItem(shop, data));
}

TEST_F(GameUITest, TheSoundToggleFlipsTheSettingStoresItAndMutes) {
  auto* sound = engine->CreateObject("Sound")->AddComponent<game::SoundController>();
  Build();
  ui->ToggleSound(true);  // the argument does not matter: it flips
  EXPECT_FALSE(GlobalController::IsSoundOn);
  // The default of -1 tells a setting that was never stored from one stored as 0.
  EXPECT_EQ(Prefs().GetInt("IsSoundOn", -1), 0);
  EXPECT_FLOAT_EQ(sound->MusicChannel().Volume(), 0);
  ui->ToggleSound(true);
  EXPECT_TRUE(GlobalController::IsSoundOn);
  EXPECT_EQ(Prefs().GetInt("IsSoundOn", -1), 1);
  EXPECT_FLOAT_EQ(sound->MusicChannel().Volume(), 1);
}

TEST_F(GameUITest, MusicStartsWithTheVisitAndStaysMutedWhenSwitchedOff) {
  auto* sound = engine->CreateObject("Sound")->AddComponent<game::SoundController>();
  // Stored before Build, since the saved switches are read while the services and the interface
  // come up.
  Prefs().SetInt("IsBgmOn", 0);  // switched off in an earlier launch
  Build();
  ASSERT_FALSE(GlobalController::IsBgmOn);
  // Switched-off music still plays, at zero volume, so muting must not be taken to mean that the
  // channel has stopped.
  EXPECT_TRUE(sound->MusicChannel().IsPlaying());
  EXPECT_TRUE(sound->MusicChannel().Loop());
  EXPECT_FLOAT_EQ(sound->MusicChannel().Volume(), 0);
}

TEST_F(GameUITest, TheTestModeSwitchShowsOnlyInTestModeAndHidesTheBar) {
  Build(false);
  EXPECT_FALSE(ui->btnToggleUI->Object().ActiveSelf());
  EXPECT_TRUE(ui->isUION);
  // From here until BuildInterface the ui pointer must not be used, as its object is being
  // destroyed. Test mode is changed between the two builds because the switch's visibility is
  // settled during a build.
  engine->Destroy(&ui->Object());
  engine.Step();
  global->ForTesting = true;
  BuildInterface();
  EXPECT_TRUE(ui->btnToggleUI->Object().ActiveSelf());
  EXPECT_FALSE(ui->isUION);
  ui->ToggleUI();
  for (const auto& node : ui->uiToToggles) EXPECT_TRUE(node->ActiveSelf());
  ui->ToggleUI();
  for (const auto& node : ui->uiToToggles) EXPECT_FALSE(node->ActiveSelf());
}

TEST_F(GameUITest, TheRatingPopupOpensWithTheFlowsActionsOrStepsAsideWhenRated) {
  Build();
  int closes = 0;
  ui->ShowRateUs([&] { ++closes; }, {});
  engine.RunFor(0.3);
  EXPECT_FLOAT_EQ(ui->rateUI->canvas->Alpha(), 1);
  EXPECT_EQ(closes, 0);
  // Any answer marks the player as rated, even two stars, which is why the second request below
  // runs its close action at once without showing the popup.
  ui->rateUI->OnStarChosen(2);
  engine.RunFor(0.5);
  EXPECT_EQ(closes, 1);
  ui->ShowRateUs([&] { ++closes; }, {});
  EXPECT_EQ(closes, 2) << "a rated player goes straight on";
}

TEST_F(GameUITest, ClosingTheLevelSelectorGoesHomeBehindTheCover) {
  Build();
  ShowStage(StageScreen::LevelSelector);
  ui->HideLevelSelector();
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::Home);
  EXPECT_TRUE(log.Has("direct LoadBannerAd plain"));
  // The stage and the banner request change at once, but the home screen appears only behind the
  // opaque cover, here by 0.32 s; the cover has lifted by 0.67 s.
  engine.RunFor(0.32);
  EXPECT_FLOAT_EQ(home().startUI->Alpha(), 1);
  engine.RunFor(0.35);
  EXPECT_FALSE(CoverBlocks());
}

// ---- Controls -----------------------------------------------------------------------------------

class ScreenControlsTest : public GameUITest {
 protected:
  // Builds in test mode, so that controls which play a video act at once, and adds the stage
  // controller whose operations the controls call.
  void SetUp() override {
    GameUITest::SetUp();
    Build(true);
    stage = engine->CreateObject("Stage")->AddComponent<game::StageController>();
    engine.Step(3);
  }
  // Taps the control's place on the screen instead of invoking its handler, so a control that is
  // covered or not taking input fails the test.
  void Press(const std::string& path) { Tap(CentreOf(path)); }
  game::StageController* stage = nullptr;
};

TEST_F(ScreenControlsTest, TheHomeScreensControls) {
  ShowStage(StageScreen::Home);
  Press("Canvas/Home/Settings");
  EXPECT_TRUE(engine->FindObjectOfType<game::UISettings>()->IsShown());
  Press("Canvas/Settings/Panel/Done");
  EXPECT_FALSE(engine->FindObjectOfType<game::UISettings>()->IsShown());
  // Stands in for the real shop so that the press is only counted and no panel opens over Play,
  // which is pressed next.
  FakeShop shop;
  Press("Canvas/Home/Shop");
  EXPECT_EQ(shop.opened, 1);
  Press("Canvas/Home/Play");
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::InGame);
}

TEST_F(ScreenControlsTest, TheInGameBarsControls) {
  ShowStage(StageScreen::InGame);
  Press("Canvas/InGameUI/Top/Settings");
  EXPECT_TRUE(engine->FindObjectOfType<game::UISettings>()->IsShown());
  Press("Canvas/Settings/Panel/Close");
  // Gives the settings panel time to clear before the controls beneath it are pressed.
  engine.RunFor(0.2);

  GlobalController::CurrentLevelIndex = 12;
  Press("Canvas/InGameUI/Top/HintSlot/Hint");
  EXPECT_TRUE(log.Has("event hint_level_012"));
  Press("Canvas/ToggleUI");
  EXPECT_TRUE(ui->isUION) << "the test-mode switch is pressable over the bar";
  const int level = GlobalController::CurrentLevelIndex;
  Press("Canvas/InGameUI/Top/Skip");
  EXPECT_EQ(GlobalController::CurrentLevelIndex, level + 1) << "a test-mode video skips at once";
}

TEST_F(ScreenControlsTest, RestartAndHomeFromTheBar) {
  ShowStage(StageScreen::InGame);
  Press("Canvas/InGameUI/Top/Restart");
  EXPECT_EQ(GlobalController::ReplayCount, 1);
  // Shows the bar afresh after the restart, leaving time for a cover to lift that would otherwise
  // take the press on Home.
  ShowStage(StageScreen::InGame);
  Press("Canvas/InGameUI/Top/Home");
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::Home);
}

TEST_F(ScreenControlsTest, TheWinScreensControls) {
  ShowStage(StageScreen::InGame);
  ui->ShowGameEnd(true);
  // The win panel takes no press until it has faded in, so the wait must outlast that fade.
  engine.RunFor(0.3);
  EXPECT_EQ(end().txtReward->text, "+" + std::to_string(stage->earning));
  Press("Canvas/ResultLabel/Win/Bonus");
  EXPECT_TRUE(log.Has("earn cash " + std::to_string(stage->earningX) + " x5watchads"));
  // Read after the bonus press, so that the check below counts only what Next adds.
  const int coins = data->Data.Coin;
  Press("Canvas/ResultLabel/Win/Next");
  EXPECT_EQ(data->Data.Coin, coins + stage->earning);
}

}  // namespace
