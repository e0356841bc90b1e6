// Level 21 played through injected pointer events on its real template, two things to find: the
// chocolate carried within 1.5 of the candy and the steak within 1.5 of the egg each take their
// piece on; a pair joins only while the other pair's pieces keep 3 away from the wrong place;
// each tap finds its own object with its own sparkle, and the level ends after both.
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_21.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameManager_Lv21;
using testing_support::LevelPlay;
using testing_support::Visited;

class Level21Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    // A level starts well after the game does: a tap switched on under a held finger measures
    // from 0 and must not count when that finger lifts.
    s.RunFor(1);
    script = s.Script<GameManager_Lv21>();
    ASSERT_NE(script, nullptr);
    chocolate = s.Find("Socola");
    steak = s.Find("Thit");
    candy = s.At("KeoDeo");
    egg = s.At("TrungOp");
  }
  // Carries PIECE, gripped at its centre, so that what it carries (CARRIED) lands on TO; the
  // press enlarges the piece first, which puts CARRIED a little farther out.
  void Carry(const std::string& piece, const std::string& carried, Vec2 to) {
    const Vec2 from = s.At(piece);
    s.Down(from);
    s.RunFor(0.2);
    const Vec2 end = to - (s.At(piece + "/" + carried) - from);
    s.MoveTo(from, end);
    s.Up(end);
  }
  void CarryTheChocolateTo(Vec2 at) { Carry("Socola", "KeoDeo_1", at); }
  void CarryTheSteakTo(Vec2 at) { Carry("Thit", "TrungOp_1", at); }

  LevelPlay s{Visited{21}};
  GameManager_Lv21* script = nullptr;
  eng::GameObject* chocolate = nullptr;
  eng::GameObject* steak = nullptr;
  Vec2 candy, egg;
};

TEST_F(Level21Test, BothPairsJoinedAndBothTappedFinishTheLevelEachWithItsOwnFind) {
  CarryTheChocolateTo(candy);
  ASSERT_TRUE(script->combined_keo_deo);
  EXPECT_TRUE(s.Find("Socola/KeoDeo_1")->ActiveSelf());
  EXPECT_FALSE(s.Find("KeoDeo")->ActiveSelf());
  EXPECT_FALSE(script->Socola_dr->Enabled());
  EXPECT_TRUE(script->Socola_tap->Enabled());
  EXPECT_EQ(script->process, 1);
  CarryTheSteakTo(egg);
  ASSERT_TRUE(script->combined_trung_op);
  EXPECT_EQ(script->process, 2);

  s.Tap(s.At("Socola"));
  EXPECT_TRUE(script->isfoundSoc);
  EXPECT_EQ(chocolate->Parent(), s.targets->Circle_1.Get()) << "the first goal's ring takes the chocolate";
  EXPECT_FALSE(script->m_isWin) << "the steak is still to find";
  s.RunFor(0.3);
  const Vec2 steakAt = s.At("Thit");
  s.Tap(steakAt);
  EXPECT_TRUE(script->isfoundThit);
  EXPECT_EQ(steak->Parent(), s.targets->Circle_2.Get()) << "the second goal's ring takes the steak";
  EXPECT_TRUE(script->m_isWin);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 2) << "each ring filled";
  s.Tap(steakAt);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 2) << "no find twice";
}

// The chocolate's candy joins within 1.5 of the candy, and not from a little farther.
TEST_F(Level21Test, TheCandyJoinsJustInsideItsReachAndNotJustOutside) {
  const Vec2 grip = s.At("Socola");
  s.Down(grip);
  s.RunFor(0.2);  // the press enlarges the chocolate, and the candy on it sits a little farther out
  const Vec2 carried = s.At("Socola/KeoDeo_1") - grip;
  const Vec2 below = candy + Vec2{0, -4.55f} - carried;
  s.MoveTo(grip, below);
  s.MoveTo(below, candy + Vec2{0, -1.55f} - carried);
  EXPECT_FALSE(script->combined_keo_deo);
  s.MoveTo(candy + Vec2{0, -1.55f} - carried, candy + Vec2{0, -1.45f} - carried, 2);
  EXPECT_TRUE(script->combined_keo_deo);
}

// The steak's egg left within 3 of the candy keeps the chocolate's pair from joining; moved
// away, the chocolate joins.
TEST_F(Level21Test, APairDoesNotJoinWhileTheOtherPairsPieceSitsByTheWrongPlace) {
  CarryTheSteakTo(candy + Vec2{2.9f, 0});
  EXPECT_FALSE(script->combined_trung_op);
  CarryTheChocolateTo(candy);
  EXPECT_FALSE(script->combined_keo_deo) << "the egg is 2.9 from the candy";
  CarryTheSteakTo(candy + Vec2{3.1f, 0});
  EXPECT_TRUE(script->combined_keo_deo) << "the chocolate, touched and on the candy, joins as soon as the egg is clear";
}

TEST_F(Level21Test, NothingIsFoundBeforeItsPairIsJoined) {
  s.Tap(s.At("Socola"));
  s.Tap(s.At("Thit"));
  s.RunFor(0.3);
  EXPECT_FALSE(script->isfoundSoc);
  EXPECT_FALSE(script->isfoundThit);
  EXPECT_EQ(s.sfx.Count("found"), 0);
}

// The joined pieces take taps over more than their drawings, but never over each other.
TEST_F(Level21Test, TheJoinedPiecesTapAreasDoNotOverlap) {
  CarryTheChocolateTo(candy);
  CarryTheSteakTo(egg);
  const eng::Rect a = chocolate->GetComponent<eng::BoxCollider>()->Bounds();
  const eng::Rect b = steak->GetComponent<eng::BoxCollider>()->Bounds();
  const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
  EXPECT_TRUE(apart);
}

TEST_F(Level21Test, TheHintsTwoStrokesJoinBothPairs) {
  const auto* hint = s.Root();
  ASSERT_EQ(hint->hintType, game::HintType::MoveWithFourPoints_2);
  auto at = [](const eng::Ref<eng::GameObject>& anchor) { return anchor->GetTransform().Position().xy(); };
  const Vec2 first = at(hint->Diem_1_4), firstTo = at(hint->Diem_2_4), second = at(hint->Diem_3_4), secondTo = at(hint->DiemDich_4);
  s.DragAndDrop(first, firstTo);
  EXPECT_TRUE(script->combined_keo_deo);
  s.DragAndDrop(second, secondTo);
  EXPECT_TRUE(script->combined_trung_op);
}

}  // namespace
