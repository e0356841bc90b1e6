// Level 16 played through injected pointer events on its real template: nothing is painted while
// the sack's marks are within 2.0 of a lamp place; once it is off, each tin's blob painted within
// 1.0 of its own place stays there, a blob let go elsewhere goes home; the button works only after
// all three and passes the level once; each step offers the hint of the next, and each hint's
// stroke does its step.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/levels/main/level_16.h"
#include "game/levels/framework/single_level_controller.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameManager_Lv16;
using game::HintType;
using game::Hue;
using testing_support::LevelPlay;
using testing_support::Visited;

class Level16Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager_Lv16>();
    ASSERT_NE(script, nullptr);
    sack = s.At("Sack");
  }
  void PullTheSackAside(float dx = -3.6f) { s.DragAndDrop(sack, sack + Vec2{dx, 0}); }
  // Brings the blob of TIN (held 0.8 above the finger) to AT, still holding.
  void CarryBlob(const char* tin, Vec2 at) { s.Hold(s.At(tin), at - Vec2{0, Hue::kLift}); }
  void Paint(const char* tin, const char* place) {
    CarryBlob(tin, s.At(place));
    s.Up(s.At(place) - Vec2{0, Hue::kLift});
  }
  void PaintAll() {
    Paint("RedTin", "Board/Pos_1");
    Paint("YellowTin", "Board/Pos_2");
    Paint("GreenTin", "Board/Pos_3");
  }
  game::SingleLevelController& Level() { return *s.Root(); }

  LevelPlay s{Visited{16}};
  GameManager_Lv16* script = nullptr;
  Vec2 sack;
};

TEST_F(Level16Test, NothingIsPaintedWhileTheSackIsOverTheLight) {
  Paint("RedTin", "Board/Pos_1");
  EXPECT_EQ(script->state, 0);
  EXPECT_FALSE(script->Red->ActiveInHierarchy()) << "the blob went home and hid";
  EXPECT_NEAR((script->Red->GetTransform().Position().xy() - s.At("RedTin")).Length(), 0, 1e-3);
}

// The sack's marks free the places at 2.0 from each of them, not nearer.
TEST_F(Level16Test, TheSackJustShortOfTwoUnitsAsideStillBlocksAndJustPastItFrees) {
  PullTheSackAside(-1.95f);
  EXPECT_FALSE(script->PlacesAreClear());
  Paint("RedTin", "Board/Pos_1");
  EXPECT_EQ(script->state, 0);
  s.DragAndDrop(s.At("Sack"), sack + Vec2{-2.05f, 0});
  EXPECT_TRUE(script->PlacesAreClear());
  Paint("RedTin", "Board/Pos_1");
  EXPECT_EQ(script->state, 1);
}

TEST_F(Level16Test, ABlobPaintedOnItsPlaceStaysThereEvenAfterTheRelease) {
  PullTheSackAside();
  CarryBlob("RedTin", s.At("Board/Pos_1") + Vec2{0.95f, 0});
  EXPECT_EQ(script->state, 1) << "0.95 from its place: painted while still held";
  EXPECT_FALSE(script->Red_hue->Enabled());
  s.Up(s.At("Board/Pos_1") + Vec2{0.95f, -Hue::kLift});
  eng::GameObject* red = s.Find("Board/Red");  // on the light now
  EXPECT_TRUE(red->ActiveInHierarchy());
  EXPECT_NEAR((s.At("Board/Red") - s.At("Board/Pos_1")).Length(), 0, 1e-3);
}

TEST_F(Level16Test, ABlobLetGoJustOutsideItsPlaceOrOnAnotherPlaceGoesBackToItsTin) {
  PullTheSackAside();
  Paint("RedTin", "Board/Pos_2");
  CarryBlob("RedTin", s.At("Board/Pos_1") + Vec2{1.05f, 0});
  s.Up(s.At("Board/Pos_1") + Vec2{1.05f, -Hue::kLift});
  EXPECT_EQ(script->state, 0);
  EXPECT_FALSE(script->Red->ActiveInHierarchy());
  EXPECT_NEAR((script->Red->GetTransform().Position().xy() - s.At("RedTin")).Length(), 0, 1e-3);
}

TEST_F(Level16Test, TheButtonWorksOnlyOnceAllThreeArePaintedAndPassesWithTheLightOnce) {
  PullTheSackAside();
  Paint("RedTin", "Board/Pos_1");
  Paint("YellowTin", "Board/Pos_2");
  s.Tap(s.At("Loud"));
  EXPECT_FALSE(script->m_isWin);
  Paint("GreenTin", "Board/Pos_3");
  EXPECT_EQ(script->state, 3);
  s.Tap(s.At("Loud"));
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(script->Red->Parent())) << "the light flies to the goal";
  EXPECT_EQ(s.sfx.Count("lv16_beep"), 1);
  EXPECT_FALSE(script->Blocker_drag->Enabled());
  s.RunFor(0.2);
  s.Tap({2.1f, -1.5f});
  EXPECT_EQ(s.sfx.Count("found"), 1);
}

TEST_F(Level16Test, EachStepOffersTheHintOfTheNextAndEachHintsStrokeDoesItsStep) {
  auto follow = [&] {
    ASSERT_EQ(Level().hintType, HintType::MoveWithTwoPoints);
    s.DragAndDrop(Level().DiemDau->GetTransform().Position().xy(), Level().DiemDich->GetTransform().Position().xy());
  };
  follow();  // the sack
  EXPECT_TRUE(script->PlacesAreClear());
  EXPECT_TRUE(s.ui->inGameBar->btnHint == nullptr || s.ui->inGameBar->btnHint->Object().Parent()->ActiveInHierarchy());
  for (int painted = 1; painted <= 3; ++painted) {
    follow();
    EXPECT_EQ(script->state, painted);
  }
  ASSERT_EQ(Level().hintType, HintType::Tap);
  s.Tap(Level().DiemTap->GetTransform().Position().xy());
  EXPECT_TRUE(script->m_isWin);
}

TEST_F(Level16Test, WithoutItsSacksMarkTheLevelSaysSoAndPaintsNothing) {
  script->Circle_Pos_2.Reset();
  eng::log::Capture log;
  PullTheSackAside();
  Paint("RedTin", "Board/Pos_1");
  EXPECT_TRUE(log.Contains("Circle_Pos_2 not found"));
  EXPECT_EQ(script->state, 0);
}

}  // namespace
