// Level 44 played through injected pointer input on its real template: the cracked heart on the
// sick girl's chest opens the puzzle over the hospital room, the three pieces of her heart carried
// together snap into place, and once the heart is whole the card fades and closes, the girl fades
// out as she recovers, and the monitor, its trace now healthy, passes when tapped. A piece snaps
// only while held within 0.4 of its place, and let go short of it does not count; a touch off the
// pieces closes the card until the heart is whole, the pieces keeping their places; the monitor
// takes no tap before the girl has recovered, and the chest opens no card once the heart is whole.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/renderable.h"
#include "engine/physics/collider.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_44.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameController_Lv44;
using testing_support::LevelPlay;
using testing_support::Visited;

constexpr double kPopUpFade = GameController_Lv44::kPopUpFadeTime;
constexpr double kRecover = GameController_Lv44::kRecoverTime;

class Level44Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_Lv44>();
    ASSERT_NE(script, nullptr);
    popUp = s.Find("PopUp");
    monitor = s.Find("MayDoNhipTim");
  }
  void OpenThePuzzle() {
    s.Tap(s.At("CoGaiOmYeu/LongNguc"));
    ASSERT_TRUE(popUp->ActiveSelf());
  }
  // Carries piece N by the point where its cracks meet so that the point ends at TO (the heart's
  // middle when put right); RELEASE lifts the finger there.
  void Carry(int n, Vec2 to, bool release = true) {
    const Vec2 from = s.At("PopUp/Manh" + std::to_string(n) + "/Mid");
    s.Hold(from, to);
    if (release) s.Up(to);
  }
  Vec2 Middle() const { return s.At("PopUp/Manh1/Mid"); }
  Vec2 Piece(int n) const { return s.At("PopUp/Manh" + std::to_string(n)); }
  bool ChestTakesTouches() const { return s.Find("CoGaiOmYeu/LongNguc")->GetComponent<eng::Collider>()->Enabled(); }
  void PutTheHeartTogether() {
    OpenThePuzzle();
    Carry(2, Middle());
    Carry(3, Middle());
    ASSERT_TRUE(script->CheckPopUp());
  }

  LevelPlay s{Visited{44}};
  GameController_Lv44* script = nullptr;
  eng::GameObject* popUp = nullptr;
  eng::GameObject* monitor = nullptr;
};

TEST_F(Level44Test, TheHeartPutTogetherHealsTheGirlAndTheMonitorsTapWins) {
  EXPECT_FALSE(popUp->ActiveSelf());
  EXPECT_EQ(s.GoalPicture(), "lv44_goal");
  OpenThePuzzle();
  EXPECT_TRUE(script->moPopUp);
  EXPECT_FALSE(ChestTakesTouches()) << "nothing behind the card takes touches";

  Carry(2, Middle());
  Carry(3, Middle() + Vec2{0.25f, -0.25f});  // near enough: it snaps the rest of the way
  const Vec2 whole[] = {Piece(1), Piece(1) + Vec2{2.225f, 0}, Piece(1) + Vec2{1.1125f, -1.95f}};
  for (int n = 1; n <= 3; ++n) EXPECT_LT(Vec2::Distance(Piece(n), whole[n - 1]), 1e-4f) << "piece " << n;
  EXPECT_TRUE(script->CheckPopUp());
  EXPECT_FALSE(script->enabledClosePopUp);
  EXPECT_FALSE(script->Manh1_dr->Enabled()) << "the pieces stay put";

  s.Tap({0, -6});  // a touch off the pieces while the card fades does not close it early
  s.RunFor(kPopUpFade - 0.3);
  EXPECT_TRUE(popUp->ActiveSelf()) << "still fading";
  EXPECT_LT(s.Find("PopUp/Manh3")->GetComponent<eng::Renderable>()->color.a, 0.5f);
  EXPECT_FALSE(script->DiemTimKhoeIsShow) << "she recovers only once the card has closed";
  s.RunFor(0.4);
  EXPECT_FALSE(popUp->ActiveSelf());
  EXPECT_FALSE(script->moPopUp);
  EXPECT_FALSE(ChestTakesTouches()) << "the chest stays shut";
  EXPECT_TRUE(script->DiemTimKhoeIsShow);
  EXPECT_TRUE(s.Find("CoGaiKhoe")->ActiveSelf()) << "she sits up as the sick girl fades";
  EXPECT_TRUE(s.Find("MayDoNhipTim/DienTimYeu")->ActiveSelf()) << "the trace changes once she has recovered";

  s.RunFor(kRecover + 0.1);
  EXPECT_LT(s.Find("CoGaiOmYeu")->GetComponent<eng::Renderable>()->color.a, 0.01f);
  EXPECT_GT(s.Find("CoGaiKhoe")->GetComponent<eng::Renderable>()->color.a, 0.99f);
  EXPECT_TRUE(s.Find("MayDoNhipTim/DienTimKhoe")->ActiveSelf());
  EXPECT_FALSE(s.Find("MayDoNhipTim/DienTimYeu")->ActiveSelf());
  EXPECT_EQ(s.sfx.Count("lv44_beat"), 1) << "the monitor beats strong";
  const Vec2 at = s.At("MayDoNhipTim");
  s.Tap(at + Vec2{1.4f, -1.1f});  // near the corner of the monitor's case
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(monitor));
  s.RunFor(0.3);
  s.Tap(at);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

// The monitor takes no tap before the girl has recovered: not at the start, not while the card
// fades, not while she fades.
TEST_F(Level44Test, TheMonitorTakesNoTapBeforeTheGirlHasRecovered) {
  s.Tap(s.At("MayDoNhipTim"));
  EXPECT_FALSE(script->MayDoNhipTim_tap->Enabled());
  PutTheHeartTogether();
  for (double wait : {0.5, kPopUpFade - 0.2, 0.6}) {  // the card fading, closed, the girl fading
    s.RunFor(wait);
    s.Tap(s.At("MayDoNhipTim"));
    EXPECT_FALSE(script->MayDoNhipTim_tap->IsTap()) << "after " << wait << " s more";
  }
  s.RunFor(1);
  EXPECT_FALSE(s.Passed());
  s.Tap(s.At("MayDoNhipTim"));
  EXPECT_TRUE(s.Passed());
}

// Held within 0.4 of its place a piece snaps there; at 0.45 it does not, and let go there it does
// not count towards the heart, which then neither fades nor heals her.
TEST_F(Level44Test, APieceSnapsOnlyWhileHeldWithinReach) {
  OpenThePuzzle();
  const Vec2 place = s.At("PopUp/Manh1/pointConnect2ofManh1");
  Carry(2, Middle() + Vec2{0.45f, 0}, false);
  EXPECT_NEAR(Vec2::Distance(Piece(2), place), 0.45f, 1e-3f) << "out of reach: it stays under the finger";
  s.MoveTo(Middle() + Vec2{0.45f, 0}, Middle() + Vec2{0.35f, 0}, 2);
  EXPECT_LT(Vec2::Distance(Piece(2), place), 1e-4f) << "in reach: it snaps";
  s.MoveTo(Middle() + Vec2{0.35f, 0}, Middle() + Vec2{0.45f, 0}, 2);
  s.Up(Middle() + Vec2{0.45f, 0});
  EXPECT_NEAR(Vec2::Distance(Piece(2), place), 0.45f, 1e-3f) << "let go out of reach";

  Carry(3, Middle());
  EXPECT_FALSE(script->CheckPopUp()) << "piece 2 lies short of its place";
  s.RunFor(kPopUpFade + kRecover + 0.5);
  EXPECT_TRUE(script->enabledClosePopUp);
  EXPECT_TRUE(popUp->ActiveSelf());
  EXPECT_FALSE(script->DiemTimKhoeIsShow);
  EXPECT_FALSE(script->MayDoNhipTim_tap->Enabled());
}

// Until the heart is whole, a touch off the pieces (the card itself, the veil) closes the card; the
// pieces keep their places, the chest opens it again, and a touch on a piece leaves it open.
TEST_F(Level44Test, ATouchOffThePiecesClosesTheCardAndThePiecesKeepTheirPlaces) {
  OpenThePuzzle();
  Carry(2, Middle());
  const Vec2 second = Piece(2);
  for (Vec2 off : {Vec2{3.4f, -3.9f}, Vec2{0, 4.8f}}) {  // the card's corner, the veil above it
    s.Tap(off);
    EXPECT_FALSE(popUp->ActiveSelf());
    EXPECT_FALSE(script->moPopUp);
    EXPECT_TRUE(ChestTakesTouches());
    OpenThePuzzle();
    EXPECT_EQ(Piece(2), second);
  }
  s.Tap(Piece(3));
  EXPECT_TRUE(popUp->ActiveSelf()) << "a touch on a piece leaves it open";
}

// Once the heart is whole and the card has closed, the chest opens nothing again.
TEST_F(Level44Test, TheChestCannotBeReopenedOnceTheHeartIsWhole) {
  PutTheHeartTogether();
  s.RunFor(kPopUpFade + 0.2);
  ASSERT_FALSE(popUp->ActiveSelf());
  s.Tap(s.At("CoGaiOmYeu/LongNguc"));
  EXPECT_FALSE(popUp->ActiveSelf());
  EXPECT_FALSE(script->moPopUp);
}

// The hint shows a tap on her chest first; once the card is open it shows the pieces going
// together, and once she has recovered a tap on the monitor; each is offered again.
TEST_F(Level44Test, TheHintFollowsTheSteps) {
  game::SingleLevelController* level = s.Root();
  EXPECT_EQ(level->hintType, game::HintType::Tap);
  EXPECT_EQ(level->DiemTap.Get(), s.Find("CoGaiOmYeu/LongNguc"));
  PutTheHeartTogether();
  EXPECT_EQ(level->hintType, game::HintType::MoveWithThreePoints);
  EXPECT_TRUE(script->puzzleHintOffered);
  s.RunFor(kPopUpFade + kRecover + 0.3);
  EXPECT_EQ(level->hintType, game::HintType::Tap);
  EXPECT_EQ(level->DiemTap.Get(), monitor);
}

}  // namespace
