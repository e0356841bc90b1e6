// Level 39 played through injected pointer input on its real template: the heap of shredded paper
// opens the puzzle over the office, the four pieces of the poster carried together snap into
// place, and once the poster is whole the board fades, the policeman reacts and the handcuffs,
// then on his desk, pass when tapped. A piece snaps only while held within 0.4 of its place; let
// go short of it, it does not count; two halves put together apart are no poster; a touch off the
// pieces closes the board until the poster is whole, and the pieces keep their places; the
// computer's screen goes on and off.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/renderable.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_39.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameController_Lv39;
using testing_support::LevelPlay;
using testing_support::Visited;

constexpr double kFadeTime = 2.0;
constexpr double kReactTime = 1.8 + 0.3;  // the policeman's start, with a little to spare

class Level39Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_Lv39>();
    ASSERT_NE(script, nullptr);
    popUp = s.Find("PopUp");
    cuffs = s.Find("CaiCongTay");
  }
  void OpenThePuzzle() {
    s.Tap(s.At("DongGiayVun"));
    ASSERT_TRUE(popUp->ActiveSelf());
  }
  // Carries piece N by its inner corner so that the corner ends at TO (the middle of the poster
  // when put right); RELEASE lifts the finger there.
  void Carry(int n, Vec2 to, bool release = true) {
    const Vec2 from = s.At("PopUp/Manh" + std::to_string(n) + "/Corner" + std::to_string(n));
    s.Hold(from, to);
    if (release) s.Up(to);
  }
  Vec2 Middle() const { return s.At("PopUp/Manh1/Middle"); }
  Vec2 Piece(int n) const { return s.At("PopUp/Manh" + std::to_string(n)); }
  bool Collides(const std::string& path) const { return s.Find(path)->GetComponent<eng::Collider>()->Enabled(); }

  LevelPlay s{Visited{39}};
  GameController_Lv39* script = nullptr;
  eng::GameObject* popUp = nullptr;
  eng::GameObject* cuffs = nullptr;
};

TEST_F(Level39Test, ThePosterPutTogetherBringsOutTheHandcuffsWhoseTapWins) {
  EXPECT_FALSE(popUp->ActiveSelf());
  OpenThePuzzle();
  EXPECT_TRUE(script->moPopUp);
  EXPECT_FALSE(Collides("DongGiayVun")) << "nothing behind the board takes touches";
  EXPECT_FALSE(Collides("PC"));

  Carry(2, Middle());
  Carry(3, Middle() + Vec2{0.3f, -0.2f});  // near enough: it snaps the rest of the way
  EXPECT_FALSE(script->CheckPopUp()) << "one piece still loose";
  Carry(4, Middle());
  const Vec2 whole[] = {Piece(1), Piece(1) + Vec2{2.2f, 0}, Piece(1) + Vec2{0, -2.6f}, Piece(1) + Vec2{2.2f, -2.6f}};
  for (int n = 1; n <= 4; ++n) EXPECT_LT(Vec2::Distance(Piece(n), whole[n - 1]), 1e-4f) << "piece " << n;
  EXPECT_TRUE(script->CheckPopUp());
  EXPECT_FALSE(script->enableClosePopUp);
  EXPECT_FALSE(script->Manh1_dr->Enabled()) << "the pieces stay put";

  s.Tap({0, -6});  // a touch off the pieces while the board fades does not close it early
  s.RunFor(kFadeTime - 0.3);
  EXPECT_TRUE(popUp->ActiveSelf()) << "still fading";
  EXPECT_LT(s.Find("PopUp/Manh4")->GetComponent<eng::Renderable>()->color.a, 0.5f);
  s.RunFor(0.4);
  EXPECT_FALSE(popUp->ActiveSelf());
  EXPECT_FALSE(script->moPopUp);
  EXPECT_FALSE(Collides("DongGiayVun")) << "the heap is done with";
  EXPECT_TRUE(Collides("PC"));
  EXPECT_TRUE(script->CongTayIsShow);
  EXPECT_EQ(script->PoliceAnim->CurrentAnimationName(), "After");
  EXPECT_FALSE(cuffs->ActiveSelf()) << "out only when he has reacted";

  s.RunFor(kReactTime);
  ASSERT_TRUE(cuffs->ActiveSelf());
  const Vec2 at = s.At("CaiCongTay");
  s.Tap(at + Vec2{0.9f, 0.5f});
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(cuffs));
  s.RunFor(0.3);
  s.Tap(at);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

// Held within 0.4 of its place a piece snaps there; at 0.45 it does not, and let go there it does
// not count towards the poster.
TEST_F(Level39Test, APieceSnapsOnlyWhileHeldWithinReach) {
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
  Carry(4, Middle());
  EXPECT_FALSE(script->CheckPopUp()) << "piece 2 lies short of its place";
  EXPECT_TRUE(script->enableClosePopUp);
  s.DragAndDrop(Piece(2), Piece(2) - Vec2{0.4f, 0});  // by its middle: its corner lies under piece 4's
  EXPECT_TRUE(script->CheckPopUp());
}

// Two halves, each put together, lying apart are not the poster: every piece is at one of its
// places, but against the wrong neighbours.
TEST_F(Level39Test, TwoHalvesLyingApartAreNoPoster) {
  OpenThePuzzle();
  Carry(2, Middle());  // the top half: pieces 1 and 2
  // The bottom half away from it: piece 4 against piece 3 where piece 3 lies.
  Carry(4, s.At("PopUp/Manh3/Corner3"));  // piece 4's inner corner meets piece 3's
  EXPECT_LT(Vec2::Distance(Piece(4), s.At("PopUp/Manh3/pointConnect4ofManh3")), 1e-4f);
  EXPECT_FALSE(script->CheckPopUp());
  s.RunFor(0.5);
  EXPECT_TRUE(script->enableClosePopUp) << "the board does not fade";
}

// Until the poster is whole, a touch off the pieces closes the board; the pieces keep their places
// and the heap opens it again.
TEST_F(Level39Test, ATouchOffThePiecesClosesTheBoardAndThePiecesKeepTheirPlaces) {
  OpenThePuzzle();
  Carry(2, Middle());
  const Vec2 second = Piece(2);
  s.Tap({0, 4.8f});  // the veil, above the board
  EXPECT_FALSE(popUp->ActiveSelf());
  EXPECT_FALSE(script->moPopUp);
  EXPECT_TRUE(Collides("DongGiayVun"));
  EXPECT_TRUE(Collides("PC"));

  OpenThePuzzle();
  EXPECT_EQ(Piece(2), second);
  s.Tap(s.At("PopUp/Manh1"));  // a touch on a piece leaves it open
  EXPECT_TRUE(popUp->ActiveSelf());
}

TEST_F(Level39Test, TheComputerScreenTogglesWithEveryTapAndLeavesThePuzzleAlone) {
  eng::GameObject* screen = s.Find("PC/Screen");
  for (bool on : {true, false, true}) {
    s.Tap(s.At("PC"));
    EXPECT_EQ(screen->ActiveSelf(), on);
    EXPECT_EQ(script->onScreen, on);
  }
  EXPECT_FALSE(popUp->ActiveSelf());
  EXPECT_FALSE(script->CongTayIsShow);
}

// The hint shows a tap on the heap first; once the board is open it shows the pieces going
// together, and is offered again.
TEST_F(Level39Test, TheHintBecomesThePuzzlesOnceTheBoardIsOpen) {
  EXPECT_EQ(s.Root()->hintType, game::HintType::Tap);
  OpenThePuzzle();
  EXPECT_EQ(s.Root()->hintType, game::HintType::MoveWithFourPoints);
  EXPECT_TRUE(script->puzzleHintOffered);
}

}  // namespace
