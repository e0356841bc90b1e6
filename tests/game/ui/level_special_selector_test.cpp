// The special-level selector on the real screens, over a test catalogue (the special levels are
// played from main level templates): entries for the levels built, each needing main level 3k,
// their alert and video controls, an unlock recorded so it costs one video, the entry's own number
// in its events, test mode, and closing it over a level back to that level as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/ui/level_special_item.h"
#include "game/ui/level_special_selector_ui.h"
#include "tests/game/ui/selector_session.h"
#include "tests/support/case_name.h"

namespace {

using game::GlobalController;
using game::LevelSpecialItem;
using game::StageScreen;

// Checks which special levels are listed, what each entry shows and what pressing it, its video or
// the close control does. A test catalogue replaces the real one after the launch and before the
// selector opens, because the list is made from it. An entry's level counts from 1, while the
// catalogue index used in the saved record, the events and CurrentLevelSpecialIndex counts from 0,
// so entry 2 is index 1 throughout. The selector is opened either from the bar over a running
// level or through the stage controller, and that choice decides what closing it does.
class LevelSpecialSelectorTest : public selector_testing::SelectorSessionTest {
 protected:
  game::LevelSpecialSelectorUI& selector() { return *ui().specialSelectorUI; }
  // Looks for the number, not the position: with the third level not built, entry 4 is the third
  // in the list. If there is no such entry the test is marked failed and the first entry returned,
  // only so that there is something to refer to; the list must not be empty.
  LevelSpecialItem& Entry(int level) {
    for (const auto& item : selector().listLevels)
      if (item && item->level == level) return *item;
    ADD_FAILURE() << "no entry " << level;
    return *selector().listLevels.front();
  }
  // Three special levels built and a fourth that is not.
  static void UseTestCatalogue() {
    // This is the running game's own catalogue, so the level controller must exist before the
    // call, and the selector must be opened after it.
    auto& catalogue = game::LevelController::Instance()->ListLevelSpecials;
    catalogue.clear();
    // The level that is not built stands third on purpose: the numbers left are 1, 2 and 4, which
    // shows whether numbers follow the catalogue or the list.
    for (const char* prefab : {"StageLevel/Level_2", "StageLevel/Level_5", "StageLevel/Level_999", "StageLevel/Level_8"})
      catalogue.push_back({static_cast<int>(catalogue.size()), {}, {prefab}});
  }
  // The in-game bar's special control, over level 1 of the first launch.
  void OpenOverTheFirstLevel() {
    session.Launch();
    session.Run(0.6);
    UseTestCatalogue();
    TapPath(ui().inGameBar->Object(), "Top/Special");
    session.Run(0.5);
  }
  // Needs a game already launched. It skips the bar's control, so it can also open the selector
  // when no level is being played.
  void OpenFromTheStage() {
    UseTestCatalogue();
    game::StageController::Instance()->ShowLevelSpecialSelector();
    session.Run(0.5);
  }
};

TEST_F(LevelSpecialSelectorTest, ListsTheSpecialLevelsBuiltEachNeedingThreeMainLevelsMore) {
  OpenOverTheFirstLevel();
  ASSERT_TRUE(selector().Object().ActiveInHierarchy());
  ASSERT_EQ(selector().listLevels.size(), 3u) << "the entry whose level is not built is left out";
  // Pairs of an entry's number and the main level it needs, three times the number. The third
  // entry shown is number 4 and needs 12, not 9, since the gap left by the missing level is kept.
  const std::vector<std::pair<int, int>> expected{{1, 3}, {2, 6}, {4, 12}};
  for (size_t i = 0; i < expected.size(); ++i) {
    const LevelSpecialItem& item = *selector().listLevels[i];
    EXPECT_EQ(item.level, expected[i].first);
    EXPECT_EQ(item.levelUnlock, expected[i].second);
    EXPECT_EQ(item.txtLevel->text, "Lv." + std::to_string(expected[i].first));
    EXPECT_EQ(item.avatar->sprite.name, "avatar_fallback") << "the test catalogue has no pictures";
  }
  EXPECT_EQ(selector().listNativeAdsObject.size(), 3u) << "a native slot after every entry";
}

struct AlertCase {
  std::string name;
  // The main level the player has reached.
  int levelIndex;
  bool alert, videoControl;
};
void PrintTo(const AlertCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a GoogleTest test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SpecialEntryTwo : public LevelSpecialSelectorTest, public ::testing::WithParamInterface<AlertCase> {};

TEST_P(SpecialEntryTwo, ShowsItsAlertUntilLevelSixThenItsVideoControl) {
  OpenOverTheFirstLevel();
  data().LevelIndex = GetParam().levelIndex;
  // The entries were marked when the selector opened, so a change made to the progress afterwards
  // shows only once they are refreshed.
  selector().Refresh();
  const LevelSpecialItem& two = Entry(2);
  // The level named is 3 x 2 = 6, and the text is the same in every case, even where it is hidden.
  EXPECT_EQ(two.txtAlert->text, "解锁要完成关卡 6");
  EXPECT_EQ(two.txtAlert->Object().ActiveSelf(), GetParam().alert);
  EXPECT_EQ(two.buttonPlayNow->Object().ActiveSelf(), GetParam().videoControl);
  // Reaching level 6 only swaps the alert for the video control. The entry stays locked and cannot
  // be pressed until the video has been watched.
  EXPECT_TRUE(two.lockMark->ActiveSelf());
  EXPECT_FALSE(two.checkMark->ActiveSelf());
  EXPECT_FALSE(two.buttonScript->interactable);
}

// One level short of the need, exactly at it, and well past it; Level6 is the case that shows the
// limit itself is enough.
INSTANTIATE_TEST_SUITE_P(Progress, SpecialEntryTwo,
                         ::testing::Values(AlertCase{"Level5", 5, true, false}, AlertCase{"Level6", 6, false, true},
                                           AlertCase{"Level9", 9, false, true}),
                         testing_support::CaseName{});

TEST_F(LevelSpecialSelectorTest, AnUnlockIsRecordedSoTheEntryOpensWithoutAnotherVideo) {
  LaunchToHome();
  // Past the 6 that entry 2 needs, so its video control is there to be pressed.
  data().LevelIndex = 7;
  selector_testing::HeldRewards videos;
  testing_support::CallLog log;
  testing_support::FakeAnalytics analytics{log};
  OpenFromTheStage();
  EXPECT_TRUE(log.Has("event special_level_selector_show user_interact="));
  GlobalController::CurrentLevelSpecialIndex = 3;  // another special level was played last
  Tap(Entry(2).buttonPlayNow->Object());
  ASSERT_EQ(videos.placements, std::vector<std::string>{"UnlockSpecialLevel"});
  EXPECT_TRUE(log.Has("event special_level_play_selector_001 level=001")) << "the entry pressed, not the last played";

  videos.GrantAll();
  // The record holds the catalogue index, 1, and not the number 2 that the entry shows.
  EXPECT_EQ(data().ListLevelSpecialPlayed, std::vector<int>{1});
  EXPECT_TRUE(log.Has("event special_level_rewarded_selector_001 level=001"));
  EXPECT_EQ(GlobalController::CurrentLevelType, game::LevelType::Special);
  EXPECT_EQ(GlobalController::CurrentLevelSpecialIndex, 1);
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::InGame);
  // The level started by the reward has to be placed before the stage is set back for a second
  // visit.
  session.WaitForVisit();

  // The next visit: entry 2 is open, and its play control plays it with no video.
  GlobalController::CurrentStage = StageScreen::Home;
  OpenFromTheStage();
  const LevelSpecialItem& two = Entry(2);
  EXPECT_TRUE(two.checkMark->ActiveSelf());
  EXPECT_FALSE(two.lockMark->ActiveSelf());
  EXPECT_FALSE(two.buttonPlayNow->Object().ActiveSelf());
  ASSERT_TRUE(two.buttonScript->interactable);
  // Set to another index first, so that the 1 found after the press can only have come from the
  // press.
  GlobalController::CurrentLevelSpecialIndex = 0;
  Tap(two.buttonScript->Object());
  EXPECT_EQ(GlobalController::CurrentLevelSpecialIndex, 1);
  // Still the one request from before: playing an unlocked entry asks for no second video.
  EXPECT_EQ(videos.placements.size(), 1u);
}

TEST_F(LevelSpecialSelectorTest, ARewardThatComesAfterTheSelectorClosedActsOnItsLevel) {
  LaunchToHome();
  data().LevelIndex = 12;
  selector_testing::HeldRewards videos;
  OpenFromTheStage();
  Tap(Entry(2).buttonPlayNow->Object());
  // Confirms that the reward is waiting before the selector closes, so that it really arrives
  // late.
  ASSERT_EQ(videos.rewards.size(), 1u);
  TapPath(selector().Object(), "Panel/Close");
  session.Run(0.5);
  videos.GrantAll();
  EXPECT_EQ(data().ListLevelSpecialPlayed, std::vector<int>{1});
  EXPECT_EQ(GlobalController::CurrentLevelSpecialIndex, 1);
}

TEST_F(LevelSpecialSelectorTest, TestModeOpensEveryEntry) {
  GlobalController::ForceTestMode(true);
  LaunchToHome();
  // Below the 3, 6 and 12 that the entries need, so without test mode each of them would be
  // locked.
  data().LevelIndex = 1;
  OpenFromTheStage();
  for (const auto& item : selector().listLevels) {
    SCOPED_TRACE("entry " + std::to_string(item->level));
    EXPECT_TRUE(item->checkMark->ActiveSelf());
    EXPECT_FALSE(item->lockMark->ActiveSelf());
    EXPECT_FALSE(item->currentMark->ActiveSelf());
    EXPECT_FALSE(item->txtAlert->Object().ActiveSelf());
    EXPECT_FALSE(item->buttonPlayNow->Object().ActiveSelf());
    EXPECT_TRUE(item->buttonScript->interactable);
  }
}

TEST_F(LevelSpecialSelectorTest, ClosingItOverALevelGoesBackToThatLevelAsItWas) {
  OpenOverTheFirstLevel();
  ASSERT_TRUE(selector().OpenedOverALevel());
  // A Ref can tell later whether the object is still there, which a plain pointer could not. If
  // the level were placed afresh on closing, this one would be gone.
  const eng::Ref<eng::GameObject> level(&game::LevelController::Instance()->Level->Object());
  const int loads = session->SceneLoadCount();
  TapPath(selector().Object(), "Panel/Close");
  session.Run(0.6);
  EXPECT_FALSE(selector().Object().ActiveInHierarchy());
  EXPECT_TRUE(level) << "the same level, not a new start of it";
  EXPECT_EQ(session->SceneLoadCount(), loads);
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::InGame);
  // The bar must take presses again, or the level would be back on screen with its controls dead.
  EXPECT_TRUE(ui().inGameBar->inGameUI->blocksRaycasts);
}

// With no level underneath there is nothing to go back to, so closing leads into play and not to
// the home screen the test came from.
TEST_F(LevelSpecialSelectorTest, ClosingItAwayFromALevelPlaysOn) {
  LaunchToHome();
  OpenFromTheStage();
  ASSERT_FALSE(selector().OpenedOverALevel());
  TapPath(selector().Object(), "Panel/Close");
  session.Run(0.8);
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::InGame);
  EXPECT_TRUE(game::LevelController::Instance()->Level) << "StartGame placed the current level";
}

}  // namespace
