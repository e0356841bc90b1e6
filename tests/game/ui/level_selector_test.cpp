// The main level selector on the real screens: opened from the home screen's levels control, its
// entries marked by the saved progress, a locked one unlocked by a video, the current one scrolled
// into view, the list scrolled by drag and wheel, native slots kept until advertisements arrive,
// a picture for every entry, and the testers' level field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/scroll_rect.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/services/analytics/event_names.h"
#include "game/ui/level_item.h"
#include "game/ui/level_selector_ui.h"
#include "game/ui/level_selector_widget.h"
#include "tests/game/ui/selector_session.h"
#include "tests/support/case_name.h"

namespace {

using game::GlobalController;
using game::LevelItem;
using game::StageScreen;

class LevelSelectorTest : public selector_testing::SelectorSessionTest {
 protected:
  game::LevelSelectorUI& selector() { return *ui().levelSelectorUI; }
  // Levels count from 1 and the list from 0, so Item(9) reads index 8. Level 0 is not a valid
  // argument, and at() refuses it rather than reading outside the list.
  LevelItem& Item(int level) { return *selector().listLevels.at(level - 1); }
  int Levels() { return static_cast<int>(selector().listLevels.size()); }
  static eng::Rect ScreenRect(const eng::GameObject& object) { return object.GetComponent<eng::UIElement>()->ScreenRect(); }
  // Grows as the list moves down towards the higher levels, so the scrolling tests read a larger
  // value as further down.
  float ContentY() { return selector().scroll->content->anchoredPosition.y; }
};

TEST_F(LevelSelectorTest, TheHomeScreensLevelsControlOpensTheSelectorAndItsCloseGoesHome) {
  LaunchToHome();
  OpenSelectorFromHome();
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::LevelSelector);
  EXPECT_TRUE(selector().Object().ActiveInHierarchy());
  EXPECT_FLOAT_EQ(selector().canvasGroup->Alpha(), 1);
  EXPECT_FLOAT_EQ(selector().content->GetTransform().LocalScale().x, 1) << "the panel has zoomed in";
  // While the selector is open the home screen under it must not take presses; closing gives them
  // back, as checked at the end.
  EXPECT_FALSE(ui().homeScreen->startUI->blocksRaycasts);
  EXPECT_EQ(Levels(), game::StageController::Instance()->LevelLimit) << "one entry per level built";

  TapPath(selector().Object(), "Panel/Close");
  // Closing takes time, so the stage and the hidden panel are read only after 0.8 seconds.
  session.Run(0.8);
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::Home);
  EXPECT_FALSE(selector().Object().ActiveInHierarchy());
  EXPECT_TRUE(ui().homeScreen->startUI->blocksRaycasts);
}

TEST_F(LevelSelectorTest, EntriesAreMarkedByTheProgress) {
  LaunchToHome();
  // Level 5 is the one to play and 1 to 4 are completed, which gives the list all three kinds of
  // entry: checked up to 4, current at 5, locked from 6.
  SetProgress(5, {1, 2, 3, 4});
  OpenSelectorFromHome();
  // Without enough entries the loop would pass without having met a locked one.
  ASSERT_GE(Levels(), 9);
  for (int level = 1; level <= Levels(); ++level) {
    SCOPED_TRACE("entry " + std::to_string(level));
    const LevelItem& item = Item(level);
    EXPECT_EQ(item.txtLevel->text, "Lv." + std::to_string(level));
    EXPECT_EQ(item.checkMark->ActiveSelf(), level <= 4);
    EXPECT_EQ(item.currentMark->ActiveSelf(), level == 5);
    EXPECT_EQ(item.lockMark->ActiveSelf(), level >= 6);
    // The current level can be pressed as well as the completed ones. The video control is the
    // exact opposite: it shows only where the entry itself cannot be pressed.
    EXPECT_EQ(item.buttonScript->interactable, level <= 5);
    EXPECT_EQ(item.buttonPlayNow->Object().ActiveSelf(), level >= 6);
  }
}

TEST_F(LevelSelectorTest, ALockedEntryDoesNotPlayWhenPressed) {
  LaunchToHome();
  SetProgress(5, {1, 2, 3, 4});
  OpenSelectorFromHome();
  // Counted before the press, so an equal count afterwards means that no scene was loaded, not
  // even the same one again.
  const int loads = session->SceneLoadCount();
  Tap(Item(7).buttonScript->Object());
  session.Run(0.6);
  EXPECT_EQ(session->SceneLoadCount(), loads);
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::LevelSelector);
}

TEST_F(LevelSelectorTest, TheVideoOnLockedEntry9MakesItTheLevelAndPlaysIt) {
  LaunchToHome();
  SetProgress(5, {1, 2, 3, 4});
  // Holds each reward until GrantAll, which lets the test look at the progress between the press
  // and the end of the video.
  selector_testing::HeldRewards videos;
  testing_support::CallLog log;
  testing_support::FakeAnalytics analytics{log};
  OpenSelectorFromHome();
  Tap(Item(9).buttonPlayNow->Object());
  ASSERT_EQ(videos.placements, std::vector<std::string>{"UnlockNewLevel"});
  // The event carries the level padded to three digits, both in its name and in its parameter: 9
  // becomes 009.
  EXPECT_TRUE(log.Has("event reward_unlock_level_009 level=009"));
  EXPECT_EQ(data().LevelIndex, 5) << "nothing is unlocked before the video is watched";

  videos.GrantAll();
  // The progress goes straight from 5 to 9, the entry pressed, and not to the next level, 6.
  EXPECT_EQ(data().LevelIndex, 9);
  session.WaitForVisit();
  EXPECT_EQ(game::LevelController::Instance()->LoadedLevel, "StageLevel/Level_9");
  EXPECT_EQ(GlobalController::CurrentLevelIndex, 9);

  session.Launch();  // saved: a new launch finds it
  session.Run(0.6);
  EXPECT_EQ(data().LevelIndex, 9);
  OpenSelectorFromHome();
  // The levels jumped over stay locked although they are below LevelIndex 9. An entry's lock
  // therefore cannot be worked out from LevelIndex alone; the completed levels, here 1 to 4, count
  // too.
  for (int level : {6, 7, 8}) EXPECT_TRUE(Item(level).lockMark->ActiveSelf()) << level;
  EXPECT_TRUE(Item(9).currentMark->ActiveSelf());
}

TEST_F(LevelSelectorTest, ARewardThatComesAfterTheSelectorClosedStillUnlocksItsLevel) {
  LaunchToHome();
  SetProgress(5, {1, 2, 3, 4});
  selector_testing::HeldRewards videos;
  OpenSelectorFromHome();
  Tap(Item(8).buttonPlayNow->Object());
  // The selector is closed while the reward is still held, so the reward has to know its level, 8,
  // without an open selector to ask.
  TapPath(selector().Object(), "Panel/Close");
  session.Run(0.8);
  // Makes sure the close has finished, or the reward below would still arrive over an open
  // selector.
  ASSERT_EQ(GlobalController::CurrentStage, StageScreen::Home);

  videos.GrantAll();
  EXPECT_EQ(data().LevelIndex, 8);
  session.WaitForVisit();
  EXPECT_EQ(game::LevelController::Instance()->LoadedLevel, "StageLevel/Level_8");
}

TEST_F(LevelSelectorTest, TestModeOpensEveryEntry) {
  GlobalController::ForceTestMode(true);
  LaunchToHome();
  // With this progress entry 2 would be the current one and those from 3 on locked, so the checks
  // below can hold only through test mode.
  SetProgress(2, {1});
  OpenSelectorFromHome();
  for (int level = 1; level <= Levels(); ++level) {
    SCOPED_TRACE("entry " + std::to_string(level));
    EXPECT_TRUE(Item(level).checkMark->ActiveSelf());
    // Even level 2, the one to play, gets the check mark instead of the current mark in test mode.
    EXPECT_FALSE(Item(level).currentMark->ActiveSelf());
    EXPECT_FALSE(Item(level).lockMark->ActiveSelf());
    EXPECT_TRUE(Item(level).buttonScript->interactable);
  }
  Tap(Item(6).buttonScript->Object());  // a level not reached yet
  session.WaitForVisit();
  EXPECT_EQ(GlobalController::CurrentLevelIndex, 6);
}

TEST_F(LevelSelectorTest, TheCurrentEntryIsScrolledIntoView) {
  LaunchToHome();
  SetProgress(9, {1, 2, 3, 4, 5, 6, 7, 8});
  OpenSelectorFromHome();
  // Both rectangles are in screen coordinates, so they can be compared directly although the entry
  // lies inside the moving content.
  const eng::Rect view = ScreenRect(selector().scroll->Object());
  const eng::Rect entry = ScreenRect(Item(9).buttonScript->Object());
  // However long the list, it has left its top (1) to show level 9.
  EXPECT_LT(selector().scroll->VerticalNormalizedPosition(), 0.99f) << "the list has moved down to level 9";
  // Both edges are checked, so the whole entry must lie inside the view and not just part of it;
  // the 1 allows for rounding.
  EXPECT_GE(entry.y, view.y - 1);
  EXPECT_LE(entry.y + entry.h, view.y + view.h + 1);
}

TEST_F(LevelSelectorTest, DragScrollsWithTheFingerAndGlidesOnAfterTheRelease) {
  LaunchToHome();
  OpenSelectorFromHome();
  // A list that fits its view has nothing to scroll, and the checks on movement below would mean
  // nothing.
  ASSERT_GT(selector().scroll->ScrollRange().y, 0);
  const float start = ContentY();
  // Taken once before the drag, because the entry moves with the content and its centre would
  // change under the finger.
  const eng::Vec2 from = Item(5).buttonScript->ScreenCenter();
  session->GetInput().InjectPointerDown(0, from);
  session.Step();
  for (int i = 1; i <= 6; ++i) {
    // Each move is measured from the starting point, one frame apart: -30, -60 and so on to -180
    // at i = 6, which is also where the finger is lifted.
    session->GetInput().InjectPointerMove(0, from + eng::Vec2{0, -30.0f * i});
    session.Step();
  }
  session->GetInput().InjectPointerUp(0, from + eng::Vec2{0, -180});
  session.Step();
  // Read one frame after the release, so that what is added later comes from the glide and not
  // from the finger.
  const float released = ContentY();
  EXPECT_GT(released, start + 100) << "the content follows the finger up";
  session.Run(0.5);
  EXPECT_GT(ContentY(), released) << "and glides on after the release";
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::LevelSelector) << "a drag over an entry plays nothing";
  EXPECT_FALSE(Item(5).buttonScript->interactable) << "the drag began on a locked entry";
}

TEST_F(LevelSelectorTest, TheWheelOverTheListScrollsItSmoothlyInsteadOfPinching) {
  LaunchToHome();
  OpenSelectorFromHome();
  const eng::Vec2 over = Item(2).buttonScript->ScreenCenter();
  // The pointer is brought over the list first, with nothing pressed, because the place of the
  // pointer decides what the wheel acts on.
  session->GetInput().InjectPointerMove(0, over);
  session.Step();
  const float start = ContentY();
  const int loads = session->SceneLoadCount();
  session->GetInput().InjectWheel(-1);
  session.Step(2);
  // Two frames in, the list must have started moving but not yet arrived; the next checks see it
  // go further and stop one wheelStep from the start.
  const float early = ContentY();
  EXPECT_GT(early, start) << "a step towards the user goes down the list";
  session.Run(0.5);
  EXPECT_GT(ContentY(), early) << "over several frames";
  EXPECT_NEAR(ContentY() - start, selector().scroll->wheelStep, 2);
  // A wheel turned into a pinch would leave touches behind in the input.
  EXPECT_EQ(session->GetInput().TouchCount(), 0) << "no pinch fingers";
  EXPECT_EQ(session->SceneLoadCount(), loads);
  // One notch the other way must undo the first, bringing the list back to where it started within
  // 2.
  session->GetInput().InjectWheel(1);
  session.Run(0.5);
  EXPECT_NEAR(ContentY(), start, 2);
}

TEST_F(LevelSelectorTest, NativeSlotsFollowEveryThirdEntryAndFillAsAdvertisementsArrive) {
  LaunchToHome();
  testing_support::CallLog log;
  testing_support::FakeDirect direct{log};
  selector_testing::ScriptedNatives natives;
  OpenSelectorFromHome();
  EXPECT_TRUE(log.Has("direct PreloadNative level_selector"));
  // Entries and slots in list order: a slot after levels 1, 4, 7, ...
  std::string order;
  for (const eng::GameObject* child : selector().grid->Object().Children())
    order += child->GetComponent<LevelItem>() ? "L" : child->GetComponent<game::NativeAdsObject>() ? "A" : "?";
  // Read as L1 A L2 L3 L4 A L5 L6 L7 A L8 L9. Any child that is neither an entry nor a slot would
  // put a ? in the text and fail here.
  EXPECT_EQ(order.substr(0, 12), "LALLLALLLALL");
  // One slot for each group of three, rounded up: 9 levels give 11 / 3 = 3 slots, and 10 give 12 /
  // 3 = 4, since level 10 starts a new group.
  ASSERT_EQ(selector().listNativeAdsObject.size(), static_cast<size_t>((Levels() + 2) / 3));
  ASSERT_GE(selector().listNativeAdsObject.size(), 3u);
  for (const auto& slot : selector().listNativeAdsObject) {
    EXPECT_FALSE(slot->HasAd());
    EXPECT_TRUE(slot->noAdCover->ActiveSelf()) << "a slot without an advertisement shows its cover";
  }

  natives.Arrive("level_selector", "First");
  natives.Arrive("level_selector", "Second");
  // An advertisement for another placement, which must not end up in this list's third slot.
  natives.Arrive("special_selector", "Not for this list");
  session.Step(3);
  EXPECT_EQ(selector().nativeLoadedCount, 2);
  EXPECT_EQ(selector().listNativeAdsObject[0]->txtHeadline->text, "First");
  EXPECT_EQ(selector().listNativeAdsObject[1]->txtHeadline->text, "Second");
  EXPECT_TRUE(selector().listNativeAdsObject[1]->canvas->ActiveSelf());
  EXPECT_FALSE(selector().listNativeAdsObject[1]->noAdCover->ActiveSelf());
  EXPECT_FALSE(selector().listNativeAdsObject[2]->HasAd());

  natives.Arrive("level_selector", "Late");
  session.Step(2);
  EXPECT_EQ(selector().listNativeAdsObject[2]->txtHeadline->text, "Late") << "a late advertisement fills the next slot left";
  // The one left is the special selector's: the three for this list were taken as they filled its
  // slots.
  EXPECT_EQ(natives.ready.size(), 1u);
}

TEST_F(LevelSelectorTest, EveryLevelBuiltHasItsOwnPicture) {
  LaunchToHome();
  OpenSelectorFromHome();
  for (int level = 1; level <= Levels(); ++level) {
    // Picture names are padded to two digits, so level 9 asks for avatar_level_09 and level 10 for
    // avatar_level_10.
    const std::string own = (level < 10 ? "avatar_level_0" : "avatar_level_") + std::to_string(level);
    EXPECT_EQ(Item(level).avatar->sprite.name, own) << "add level " << level << "'s picture to UI/LevelSelector";
  }
}

TEST_F(LevelSelectorTest, EveryEntryHasAPictureEvenWithFewerPicturesThanLevels) {
  LaunchToHome();
  // Cut before the selector opens, so that entries 3 and up find no picture of their own when they
  // are shown.
  selector().levelAvatars.resize(2);
  SetProgress(9, {1, 2, 3, 4, 5, 6, 7, 8});
  OpenSelectorFromHome();
  EXPECT_EQ(Item(1).avatar->sprite.name, "avatar_level_01");
  EXPECT_EQ(Item(2).avatar->sprite.name, "avatar_level_02");
  for (int level = 3; level <= Levels(); ++level) {
    EXPECT_EQ(Item(level).avatar->sprite.name, "avatar_fallback") << level;
    // The right name is not enough; the fallback must also be a sprite that counts as set.
    EXPECT_TRUE(Item(level).avatar->sprite) << level;
  }
}

// ---- The testers' level field ---------------------------------------------------------------------

struct ParseCase {
  std::string name, text;
  // What ParseLevel must return for the text, with 0 standing for a text it does not accept.
  int level;
};
// GoogleTest calls this to print a parameter, so a failure shows the case's name instead of the
// raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class LevelFieldParse : public ::testing::TestWithParam<ParseCase> {};

// The whole text has to be a number that fits an int: "7x" gives 0, not 7, and 99999999999 is too
// large and gives 0 as well. A negative number is read as it is, so -3 comes through, and keeping
// to the valid range is left to LoadSelectedLevel.
TEST_P(LevelFieldParse, ATextThatIsNotANumberReadsAsZeroAndNeverThrows) {
  EXPECT_EQ(game::LevelSelectorWidget::ParseLevel(GetParam().text), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Texts, LevelFieldParse,
                         ::testing::Values(ParseCase{"Digits", "12", 12}, ParseCase{"Empty", "", 0},
                                           ParseCase{"Letters", "abc", 0}, ParseCase{"Trailing", "7x", 0},
                                           ParseCase{"TooLarge", "99999999999", 0}, ParseCase{"Negative", "-3", -3}),
                         testing_support::CaseName{});

TEST_F(LevelSelectorTest, TheTestersFieldLoadsTheLevelItNamesAndCurrentLevelFollows) {
  GlobalController::ForceTestMode(true);
  LaunchToHome();
  SetProgress(2, {1});
  OpenSelectorFromHome();
  auto* widget = selector().Object().Find("Panel/Tester")->GetComponent<game::LevelSelectorWidget>();
  ASSERT_TRUE(widget->Object().ActiveInHierarchy());
  EXPECT_EQ(widget->inpLevel->Text(), "2");
  Tap(widget->inpLevel->Object());
  // The field opens with the current level, 2, already in it. Without removing that digit the
  // typed 7 would make 27.
  widget->inpLevel->Backspace();
  widget->inpLevel->Type("7");
  session.Step();
  Tap(widget->btnLoad->Object());
  session.WaitForVisit();
  EXPECT_EQ(GlobalController::CurrentLevelIndex, 7);
  EXPECT_EQ(data().LevelIndex, 7);
  EXPECT_EQ(game::LevelController::Instance()->LoadedLevel, "StageLevel/Level_7") << "the level named, not the one before";
}

TEST_F(LevelSelectorTest, TheTestersFieldKeepsToLevelsARecordCanHold) {
  GlobalController::ForceTestMode(true);
  LaunchToHome();
  OpenSelectorFromHome();
  auto* widget = selector().Object().Find("Panel/Tester")->GetComponent<game::LevelSelectorWidget>();
  // Set directly rather than typed, so the test is of LoadSelectedLevel's own limits and not of
  // the parsing.
  widget->selectedLevel = game::kMaxLevelNumber + 5;
  widget->LoadSelectedLevel();
  EXPECT_EQ(data().LevelIndex, game::kMaxLevelNumber);
  widget->selectedLevel = -4;
  widget->LoadSelectedLevel();
  // The lower end is 1, the first level: -4 is raised to it, just as the number above the maximum
  // was brought down.
  EXPECT_EQ(data().LevelIndex, 1);
}

TEST_F(LevelSelectorTest, TheTestersFieldIsHiddenFromPlayers) {
  LaunchToHome();
  OpenSelectorFromHome();
  // Test mode is not forced here. ActiveSelf looks at the panel's own switch, so the check does
  // not depend on its parents being shown.
  EXPECT_FALSE(selector().Object().Find("Panel/Tester")->ActiveSelf());
}

}  // namespace
