// Level 7 played through injected pointer events on its real template and a stage that shows the
// title's 7 in the world: the 7 pulled out of the title joins the 3 and nothing else, even while
// still held; the 9 cannot be tapped before; the scene's digits fly back; the hint starts at the 7.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/levels/framework/drag_item.h"
#include "game/levels/main/level_07.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameManager_Lv7;
using testing_support::kTitleSeven;
using testing_support::LevelPlay;
using testing_support::Visited;

constexpr float kLift = 1.0f;  // the 7 is held this far above the finger

// Fixture whose LevelPlay member is built before SetUp runs, so the level already stands when the
// script and the 7 are looked up.
class Level7Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager_Lv7>();
    ASSERT_NE(script, nullptr);
    // The 7 belongs to the in-game bar, not to the level's own objects, so it is taken from there
    // instead of by name through Find.
    seven = &s.ui->inGameBar->level7->Object();
  }
  Vec2 SevenAt() const { return seven->GetTransform().Position().xy(); }
  // Pulls the 7 out of the title so that it comes to rest on the object at PATH, still holding.
  void CarrySevenTo(const std::string& path) { s.Hold(kTitleSeven, s.At(path) - Vec2{0, kLift}); }

  LevelPlay s{Visited{7}};
  GameManager_Lv7* script = nullptr;
  eng::GameObject* seven = nullptr;
};

TEST_F(Level7Test, TheTitleShowsItsSevenApartAndTheHintStartsThere) {
  EXPECT_EQ(script->Number_7.Get(), seven);
  EXPECT_TRUE(seven->ActiveInHierarchy());
  EXPECT_EQ(s.ui->inGameBar->level7->text, "7");
  ASSERT_TRUE(s.Root()->DiemDau);
  const Vec2 hintStart = s.Root()->DiemDau->GetTransform().Position().xy();
  EXPECT_NEAR((hintStart - kTitleSeven).Length(), 0, 1e-3);
}

// Released at (-1.5, -3), the 7 rests one unit higher, at (-1.5, -2), and 0.3 s is enough for its
// scale to return to 1.
TEST_F(Level7Test, TheSevenGrowsWhileHeldAndStaysWhereverItIsDropped) {
  const Vec2 drop{-1.5f, -3};
  s.Hold(kTitleSeven, drop);
  EXPECT_TRUE(script->m_dr->IsDrag());
  EXPECT_NEAR(seven->GetTransform().LocalScale().x, game::Number_7::kHeldScale, 1e-3);
  s.Up(drop);
  s.RunFor(0.3);
  EXPECT_FALSE(script->m_dr->IsDrag());
  EXPECT_NEAR(seven->GetTransform().LocalScale().x, 1, 1e-3);
  EXPECT_NEAR((SevenAt() - (drop + Vec2{0, kLift})).Length(), 0, 1e-3) << "it never flies back";
}

TEST_F(Level7Test, DroppedOnAnyOtherDigitTheSevenDoesNothing) {
  for (const char* digit : {"Number_5", "Number_2"}) {
    CarrySevenTo(digit);
    s.Up(s.At(digit) - Vec2{0, kLift});
    // Longer than a real join needs to bring out the 9, which takes between 0.45 and 0.55 s, so a
    // wrong join would have shown by now.
    s.RunFor(0.6);
    EXPECT_FALSE(script->isCombined) << digit;
    EXPECT_TRUE(s.Find("Number_3")->ActiveSelf());
    EXPECT_FALSE(s.Find("Number_9")->ActiveSelf());
    s.Tap(s.At("Number_9"));
    EXPECT_FALSE(script->Number_9_tap->IsTap()) << "the 9 is hidden and its tap off";
    // Gripping one unit below the 7 matches the held offset. The carry puts it back exactly on its
    // title place, where the next round's CarrySevenTo presses.
    s.Hold(SevenAt() - Vec2{0, kLift}, kTitleSeven - Vec2{0, kLift});
    s.Up(kTitleSeven - Vec2{0, kLift});
  }
}

TEST_F(Level7Test, OnTheThreeItSettlesAtOnceEvenWhileHeldAndTheSumTurnsIntoNine) {
  const Vec2 three = s.At("Number_3");
  eng::GameObject* nine = s.Find("Number_9");
  s.Down(kTitleSeven);
  // Moves in twentieths of the way and stops at the first step that joins, so the moment of
  // joining can be read from the clock. A plain Hold would run on to the end of the path.
  for (int i = 1; i <= 20 && !script->isCombined; ++i) s.Move(kTitleSeven + (three - Vec2{0, kLift} - kTitleSeven) * (i / 20.0f));
  ASSERT_TRUE(script->isCombined);
  const double joined = s.Now();
  EXPECT_GT((SevenAt() - three).Length(), 0.1f) << "joined on the way, not yet on the 3";
  // No time has been run since the join, so the 7 must be placed on its seat directly and not
  // flown there.
  EXPECT_NEAR((SevenAt() - (three + GameManager_Lv7::kSeat)).Length(), 0, 1e-3);
  EXPECT_FALSE(s.Find("Number_3")->ActiveSelf());
  EXPECT_FALSE(script->m_dr->Enabled());
  for (const char* digit : {"Number_2", "Number_3", "Number_5"})
    EXPECT_FALSE(s.Find(digit)->GetComponent<game::DragItem>()->Enabled()) << digit;
  // The finger is still down and pulls away to show that the join has taken the 7 out of its grip.
  s.MoveTo(three - Vec2{0, kLift}, {-3, -4}, 4);
  EXPECT_NEAR((SevenAt() - (three + GameManager_Lv7::kSeat)).Length(), 0, 1e-3) << "held no more";
  s.Up({-3, -4});

  // Counted from the join, not from here, because the moves in between may have used up time. With
  // the 0.1 s that follows, the 9 has to appear between 0.45 and 0.55 s after joining.
  s.RunFor(joined + 0.45 - s.Now());
  EXPECT_FALSE(nine->ActiveSelf()) << "not before the 7 has grown";
  s.RunFor(0.1);
  EXPECT_NEAR(seven->GetTransform().LocalScale().x, GameManager_Lv7::kSeatedScale, 1e-3);
  EXPECT_TRUE(nine->ActiveSelf());
  EXPECT_FALSE(s.Find("Number_5")->ActiveSelf());

  s.Tap(nine->GetTransform().Position().xy());
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(nine));
}

// Unlike the 7, which stays where it is dropped, the 5 must be back at its start within 0.2 s.
TEST_F(Level7Test, TheScenesDigitsFlyBackWhenDropped) {
  const Vec2 five = s.At("Number_5");
  s.Hold(five, {0, -4});
  EXPECT_GT((s.At("Number_5") - five).Length(), 3) << "carried";
  s.Up({0, -4});
  s.RunFor(0.2);
  EXPECT_NEAR((s.At("Number_5") - five).Length(), 0, 1e-3);
}

using Level7AloneTest = testing_support::GameTest;

// Builds its own LevelPlay inside the test so that the log capture is in place before the level
// starts. Both references to the 7, the bar's and the script's, are cleared before the frames that
// should report it.
TEST_F(Level7AloneTest, WithoutTheTitlesSevenTheLevelSaysSoAndWaits) {
  eng::log::Capture log;
  LevelPlay s{Visited{7}};
  s.ui->inGameBar->level7.Reset();
  auto* script = s.Script<GameManager_Lv7>();
  ASSERT_NE(script, nullptr);
  script->Number_7.Reset();
  s.RunFor(0.1);
  EXPECT_TRUE(log.Contains("Number_7 not found"));
  EXPECT_FALSE(log.Contains("Number_9 not found")) << "the first missing digit stops the frame";
}

// The 7 settles from 1.0 of the 3, the design's distance, and not from further.
TEST_F(Level7Test, TheSevenJustOutsideOneUnitOfTheThreeDoesNotSettle) {
  const Vec2 three = s.At("Number_3");
  // The finger ends 0.05 above the 3, which holds the 7 at 1.05. Coming from above, on the same
  // side as the end point, keeps the path from crossing the joining range earlier.
  s.HoldComingFrom({0, 1}, kTitleSeven, three + Vec2{0, 1.05f - kLift});
  // Proves the 7 really got to 1.05, so that the missing join is due to distance and not to a
  // carry that fell short.
  EXPECT_NEAR((SevenAt() - three).Length(), 1.05f, 1e-3);
  EXPECT_FALSE(script->isCombined);
}

TEST_F(Level7Test, TheSevenJustInsideOneUnitOfTheThreeSettles) {
  const Vec2 three = s.At("Number_3");
  // Here the finger ends 0.05 below the 3 and the 7 would be at 0.95. That distance can't be
  // checked afterwards, since joining moves the 7 to its seat.
  s.HoldComingFrom({0, 1}, kTitleSeven, three + Vec2{0, 0.95f - kLift});
  EXPECT_TRUE(script->isCombined);
}

}  // namespace
