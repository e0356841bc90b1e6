// Level 14 played through injected pointer events on its real template: with the D touched, the
// A, an I, the L and the Y carried to their places after it spell DAILY, and a tap on the word
// passes the level. Either I fits, one at a time; a placed letter can be taken off again until
// the word is complete, and then the word stays as it is. The hint shows one letter at a time.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_14.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameManager;
using testing_support::kLift;
using testing_support::LevelPlay;
using testing_support::Visited;

class Level14Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager>();
    ASSERT_NE(script, nullptr);
  }
  static Vec2 At(const eng::Ref<eng::GameObject>& o) { return o->GetTransform().Position().xy(); }
  // The D taken and put back where it was: a held letter rides 1.5 above the finger.
  void TouchTheD() { s.DragAndDrop(At(script->Letter_D), At(script->Letter_D) - Vec2{0, kLift}); }
  // LETTER carried from where it lies and let go with its middle at AT.
  void Carry(const eng::Ref<eng::GameObject>& letter, Vec2 at) { s.DragAndDrop(At(letter), at - Vec2{0, kLift}); }
  void SpellDaily() {
    TouchTheD();
    Carry(script->Letter_A, At(script->Pos_1));
    Carry(script->Letter_I, At(script->Pos_2));
    Carry(script->Letter_L, At(script->Pos_3));
    Carry(script->Letter_Y, At(script->Pos_4));
  }

  LevelPlay s{Visited{14}};
  GameManager* script = nullptr;
};

TEST_F(Level14Test, SpellingDailyAfterTheDAndTappingTheWordPasses) {
  SpellDaily();
  ASSERT_TRUE(script->isCompleted);
  EXPECT_TRUE(script->Daily_tap->Enabled());
  EXPECT_TRUE(script->Daily->GetComponent<eng::Collider>()->Enabled());
  for (const auto& letter : {script->Letter_D, script->Letter_A, script->Letter_I, script->Letter_I_1, script->Letter_L,
                             script->Letter_Y})
    EXPECT_FALSE(letter->GetComponent<eng::Collider>()->Enabled()) << letter->Name();
  EXPECT_EQ(script->Letter_I->Parent(), script->Daily.Get()) << "the I holds the word, on the board";
  EXPECT_EQ(script->Letter_D->Parent(), script->Letter_I.Get());
  EXPECT_EQ(script->Letter_A->Parent(), script->Letter_D.Get());

  EXPECT_FALSE(s.Passed());
  s.Tap(At(script->Daily) + Vec2{2.8f, 0.8f});  // the board's corner
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(script->Daily.Get()));
  s.RunFor(0.3);
  s.Tap(At(script->Daily));
  EXPECT_EQ(s.sfx.Count("found"), 1) << "a second tap passes nothing";
}

// Once complete, the letters are one piece under an I: placing them again would put that I under
// its own child. The word must stay exactly as it was spelt.
TEST_F(Level14Test, TheCompletedWordStaysAsItIs) {
  SpellDaily();
  ASSERT_TRUE(script->isCompleted);
  std::vector<Vec2> spelt;
  for (const auto& letter : {script->Letter_D, script->Letter_A, script->Letter_I, script->Letter_L, script->Letter_Y})
    spelt.push_back(At(letter));
  eng::log::Capture log;
  s.RunFor(0.5);
  EXPECT_FALSE(log.Contains("cannot go under")) << "a parent loop was asked for";
  for (const auto& letter : {script->Letter_D, script->Letter_A, script->Letter_I, script->Letter_L, script->Letter_Y}) {
    std::set<const eng::GameObject*> seen;
    for (const eng::GameObject* o = letter.Get(); o; o = o->Parent()) ASSERT_TRUE(seen.insert(o).second) << "a parent loop";
  }
  EXPECT_EQ(script->Letter_I->Parent(), script->Daily.Get());
  EXPECT_EQ(script->Letter_D->Parent(), script->Letter_I.Get());
  int i = 0;
  for (const auto& letter : {script->Letter_D, script->Letter_A, script->Letter_I, script->Letter_L, script->Letter_Y})
    EXPECT_NEAR(Vec2::Distance(At(letter), spelt[i++]), 0, 1e-4) << letter->Name();
}

TEST_F(Level14Test, LettersPutInPlaceBeforeTheDIsTouchedGoInWhenItIs) {
  Carry(script->Letter_A, At(script->Pos_1) + Vec2{0.3f, 0.2f});
  EXPECT_FALSE(script->isSetPos_A) << "the D has not been touched";
  TouchTheD();
  EXPECT_TRUE(script->isSetPos_A);
  EXPECT_NEAR(Vec2::Distance(At(script->Letter_A), At(script->Pos_1)), 0, 1e-4) << "exactly on its place";
}

// A letter must come within a unit of its place.
TEST_F(Level14Test, ALetterJustOutsideItsPlaceStaysLooseAndJustInsideItGoesIn) {
  TouchTheD();
  Carry(script->Letter_L, At(script->Pos_3) + Vec2{0, 1.1f});
  EXPECT_FALSE(script->isSetPos_L);
  Carry(script->Letter_L, At(script->Pos_3) + Vec2{0, 0.9f});
  EXPECT_TRUE(script->isSetPos_L);
}

TEST_F(Level14Test, EitherIFitsButOnlyOneAtATime) {
  TouchTheD();
  Carry(script->Letter_I_1, At(script->Pos_2));
  EXPECT_TRUE(script->isSetPos_I_1);
  Carry(script->Letter_I, At(script->Pos_2) + Vec2{0.1f, 0});
  EXPECT_FALSE(script->isSetPos_I) << "the place is taken";
  EXPECT_TRUE(script->isSetPos_I_1);
  Carry(script->Letter_I, At(script->Pos_2) + Vec2{0, 3});  // out of the way again
  Carry(script->Letter_A, At(script->Pos_1));
  Carry(script->Letter_L, At(script->Pos_3));
  Carry(script->Letter_Y, At(script->Pos_4));
  ASSERT_TRUE(script->isCompleted);
  EXPECT_EQ(script->Letter_D->Parent(), script->Letter_I_1.Get()) << "the word is spelt with the green I";
}

TEST_F(Level14Test, APlacedLetterCanBeTakenOffAgainAndTheWordWaitsForIt) {
  TouchTheD();
  Carry(script->Letter_A, At(script->Pos_1));
  ASSERT_TRUE(script->isSetPos_A);
  Carry(script->Letter_A, At(script->Pos_1) + Vec2{0, -3});
  EXPECT_FALSE(script->isSetPos_A);
  Carry(script->Letter_I, At(script->Pos_2));
  Carry(script->Letter_L, At(script->Pos_3));
  Carry(script->Letter_Y, At(script->Pos_4));
  EXPECT_FALSE(script->isCompleted) << "no A";
  s.Tap(At(script->Daily) + Vec2{2.8f, 0.8f});
  EXPECT_FALSE(s.Passed());
}

// The word keeps its place beside the D however the D is taken, and stays on the stage.
TEST_F(Level14Test, TheDCarriesTheWordAndKeepsItOnTheStage) {
  const Vec2 apart = At(script->Letter_D) - At(script->Daily);
  const Vec2 offCentre = At(script->Letter_D) + Vec2{0.4f, 0.3f};
  s.Hold(offCentre, offCentre + Vec2{0.5f, -2});
  EXPECT_NEAR(Vec2::Distance(At(script->Letter_D) - At(script->Daily), apart), 0, 1e-4);
  s.MoveTo(offCentre + Vec2{0.5f, -2}, {4, -2});
  EXPECT_LE(At(script->Pos_4).x + 0.6f, 4.2f) << "the word's end stays on the stage";
  s.Up({4, -2});
}

// The hint shows one letter at a time: the D first while it has not been touched. Doing what each
// shows puts its letter in.
TEST_F(Level14Test, EachLettersHintPutsItIn) {
  game::SingleLevelController* hint = s.Root();
  ASSERT_EQ(hint->hintType, game::HintType::MoveWithFourPoints_2);
  s.DragAndDrop(At(hint->Diem_1_4), At(hint->Diem_2_4));
  s.DragAndDrop(At(hint->Diem_3_4), At(hint->DiemDich_4));
  EXPECT_TRUE(script->isSetPos_A);
  for (bool* set : {&script->isSetPos_I, &script->isSetPos_L, &script->isSetPos_Y}) {
    ASSERT_EQ(hint->hintType, game::HintType::MoveWithTwoPoints);
    s.DragAndDrop(At(hint->DiemDau), At(hint->DiemDich));
    EXPECT_TRUE(*set);
  }
  EXPECT_TRUE(script->isCompleted);
}

}  // namespace
