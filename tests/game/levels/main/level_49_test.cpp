// Level 49 played through injected pointer input on its real template: blue and yellow poured
// into the empty tube and shaken make the green tube, and the key from the lower cupboard, the
// padlock, the chained cupboard's syringe and the zombie make his breath; both tapped pass the
// level. A wrong pair mixes a colour that cannot be found: the hint then points at the restart
// control, and the replayed level wins with the right pours. The hint follows every step, and
// the move it shows solves that step.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/renderable.h"
#include "engine/physics/collider.h"
#include "game/levels/main/level_49.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameController_Lv49;
using game::HintType;
using testing_support::LevelPlay;
using testing_support::Visited;

constexpr double kPour = 2.0 + 0.2;
constexpr double kMix = 1.0 + 0.2;
constexpr double kChain = 2.0 + 0.2;
constexpr double kInjection = 1.0 + 1.2 + 0.3;  // the syringe fades, the zombie jolts awake

class Level49Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_Lv49>();
    ASSERT_NE(script, nullptr);
  }
  // The tube dropped over the empty one (it hangs a unit above the finger), and its pour waited out.
  void PourTube(const std::string& tube) {
    s.DragAndDrop(s.At(tube), s.At("OngRong"));
    s.RunFor(kPour);
  }
  void Shake() {
    s.engine->GetInput().SetAcceleration({0, 3, 0});
    s.engine.Step();
    s.engine->GetInput().SetAcceleration({0, -1, 0});
    s.RunFor(kMix);
  }
  eng::Color ColourOf(const std::string& path) const { return s.Find(path)->GetComponent<eng::Renderable>()->color; }
  void OpenThePadlock() {
    s.Tap(s.At("TuDuoi"));
    s.DragAndDrop(s.At("ChiaKhoa"), s.At("OKhoaDong") + Vec2{0, -1});
    s.RunFor(kChain);
  }
  void Inject() {
    s.Tap(s.At("TuKhoa"));
    s.DragAndDrop(s.At("MuiTiem"), s.At("PointOfZombie"));
    s.RunFor(kInjection);
  }
  // The move the hint shows now, played.
  void PlayTheHint() {
    game::SingleLevelController& hint = *s.Root();
    switch (hint.hintType) {
      case HintType::MoveWithTwoPoints:
        s.DragAndDrop(hint.DiemDau->GetTransform().Position().xy(), hint.DiemDich->GetTransform().Position().xy());
        s.RunFor(kPour);
        break;
      case HintType::Icon_Shake: Shake(); break;
      case HintType::Tap: s.Tap(hint.DiemTap->GetTransform().Position().xy()); break;
      case HintType::TapAndDrag: {
        const Vec2 at = hint.DiemTapDau->GetTransform().Position().xy();
        s.Tap(at);
        s.DragAndDrop(at, hint.DiemDragDich->GetTransform().Position().xy());
        s.RunFor(kInjection > kChain ? kInjection : kChain);
        break;
      }
      default: FAIL() << "no hint of this kind in this level";
    }
    s.engine.Step();  // the hint follows on the next frame
  }

  // The level restarted: the template is created anew.
  void Replay() {
    play.reset();
    play.emplace(Visited{49});
    script = s.Script<GameController_Lv49>();
    ASSERT_NE(script, nullptr);
  }

  std::optional<LevelPlay> play{std::in_place, Visited{49}};
  LevelPlay& s = *play;
  GameController_Lv49* script = nullptr;
};

TEST_F(Level49Test, GreenMixedAndTheZombieBreathingPassTheLevel) {
  PourTube("OngMauXanh");
  EXPECT_EQ(script->Mau1, GameController_Lv49::kBlue);
  EXPECT_EQ(script->step, 2);
  EXPECT_EQ(s.At("OngMauXanh"), Vec2(-3.8f, 0.35f)) << "back in the rack";
  EXPECT_NEAR(ColourOf("OngMauXanh/Liquid").a, 0, 1e-3) << "its liquid poured out";
  PourTube("OngMauVang");
  EXPECT_EQ(script->step, 3);
  s.Tap(s.At("OngRong"));
  EXPECT_FALSE(script->ongMauXanhIsFound) << "not mixed yet";
  Shake();
  EXPECT_TRUE(script->appearOngMauXanh);
  EXPECT_NEAR(ColourOf("OngRong/MauKetHop").g, script->MauXanhLa.g, 1e-3);
  s.Tap(s.At("OngRong"));
  ASSERT_TRUE(script->ongMauXanhIsFound);

  OpenThePadlock();
  EXPECT_TRUE(script->OKhoaDuocMo);
  EXPECT_FALSE(s.Find("ChiaKhoa")->ActiveSelf());
  Inject();
  EXPECT_TRUE(script->appearHoiTho);
  EXPECT_EQ(script->ZombieAnim->CurrentAnimationName(), "After2");
  ASSERT_TRUE(s.Find("HoiTho")->ActiveSelf());
  s.Tap(s.At("HoiTho"));
  EXPECT_TRUE(script->hoiThoIsFound);
  EXPECT_TRUE(script->isWin);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 2);
}

// Whichever of the two right colours goes first, the hint shows the other one next, then the
// shake, the tap on the green tube, and the cupboards up to the syringe; each move it shows
// does its step, and with the breath tapped they pass the level.
TEST_F(Level49Test, EveryStepsHintSolvesItsStep) {
  EXPECT_EQ(s.Root()->hintType, HintType::MoveWithTwoPoints);
  EXPECT_EQ(s.Root()->DiemDau.Get(), s.Find("OngMauXanh"));
  const int expectedSteps[] = {2, 3, 3};
  for (int after : expectedSteps) {
    PlayTheHint();
    EXPECT_EQ(script->step, after);
  }
  EXPECT_EQ(script->Mau2, GameController_Lv49::kYellow) << "the hint's second pour is the yellow";
  EXPECT_TRUE(script->appearOngMauXanh) << "the hint's shake mixes green";
  EXPECT_EQ(s.Root()->hintType, HintType::Tap);
  PlayTheHint();
  ASSERT_TRUE(script->ongMauXanhIsFound);
  EXPECT_EQ(s.Root()->hintType, HintType::TapAndDrag);
  PlayTheHint();
  ASSERT_TRUE(script->OKhoaDuocMo) << "the hint's key opens the padlock";
  EXPECT_EQ(s.Root()->DiemTapDau.Get(), s.Find("TuKhoa"));
  PlayTheHint();
  ASSERT_TRUE(script->appearHoiTho) << "the hint's syringe wakes the zombie";
  s.Tap(s.At("HoiTho"));
  EXPECT_TRUE(script->isWin);
}

TEST_F(Level49Test, YellowFirstAndTheHintShowsTheBlue) {
  PourTube("OngMauVang");
  s.engine.Step();
  EXPECT_EQ(s.Root()->DiemDau.Get(), s.Find("OngMauXanh"));
  PourTube("OngMauXanh");
  Shake();
  EXPECT_TRUE(script->appearOngMauXanh) << "in either order";
}

TEST_F(Level49Test, TheSameColourCannotBePouredTwice) {
  PourTube("OngMauXanh");
  PourTube("OngMauXanh");
  EXPECT_EQ(script->step, 2);
  EXPECT_TRUE(script->Mau2.empty());
  EXPECT_EQ(s.At("OngMauXanh"), Vec2(-3.8f, 0.35f)) << "dropped, it flies home";
}

// A second tube held over the empty one while the first pours waits for that pour to end.
TEST_F(Level49Test, ASecondTubeWaitsForThePourBeforeIt) {
  s.DragAndDrop(s.At("OngMauXanh"), s.At("OngRong"));
  s.RunFor(0.5);
  const Vec2 over = s.At("OngRong");
  s.Down(s.At("OngMauVang"));
  s.Move(over);
  s.RunFor(0.3);
  EXPECT_EQ(script->step, 2) << "the blue is still pouring";
  s.RunFor(1.5);
  s.Move(over + Vec2{0.05f, 0});
  EXPECT_EQ(script->step, 3) << "held there, it pours once the blue is done";
  s.Up(over);
}

// A wrong pair keeps its colour through every shake and cannot be found: the hint points at the
// restart control, and the replayed level, poured right, wins.
TEST_F(Level49Test, AWrongMixIsLeftOnlyByARestartAndTheReplayWins) {
  PourTube("OngMauDo");
  s.engine.Step();
  EXPECT_EQ(s.Root()->hintType, HintType::Tap);
  EXPECT_EQ(s.Root()->DiemTap.Get(), s.Find("PointRestart")) << "red poured: only a restart leads on";
  PourTube("OngMauXanh");
  Shake();
  Shake();
  EXPECT_NEAR(ColourOf("OngRong/MauKetHop").r, script->MauTim.r, 1e-3);
  EXPECT_FALSE(script->appearOngMauXanh);
  s.Tap(s.At("OngRong"));
  EXPECT_FALSE(script->ongMauXanhIsFound);
  EXPECT_EQ(s.Root()->DiemTap.Get(), s.Find("PointRestart"));

  Replay();
  EXPECT_EQ(script->step, 1) << "the replay starts the mixing again";
  EXPECT_EQ(s.Root()->hintType, HintType::MoveWithTwoPoints);
  PourTube("OngMauXanh");
  PourTube("OngMauVang");
  Shake();
  s.Tap(s.At("OngRong"));
  EXPECT_TRUE(script->ongMauXanhIsFound);
  OpenThePadlock();
  Inject();
  s.Tap(s.At("HoiTho"));
  EXPECT_TRUE(script->isWin);
}

// Red and yellow, in either order, mix orange.
TEST_F(Level49Test, RedAndYellowMixOrange) {
  PourTube("OngMauVang");
  PourTube("OngMauDo");
  Shake();
  EXPECT_NEAR(ColourOf("OngRong/MauKetHop").g, script->MauCam.g, 1e-3);
  EXPECT_FALSE(script->appearOngMauXanh);
}

// Before the key is pressed, closing the cupboard hides it again; once pressed it stays out. The
// near miss: the key dropped just outside 0.5 of the padlock leaves it shut.
TEST_F(Level49Test, TheKeyHidesWithItsDoorUntilPressedAndOpensOnlyAtThePadlock) {
  eng::GameObject* key = s.Find("ChiaKhoa");
  s.Tap(s.At("TuDuoi"));
  EXPECT_TRUE(key->ActiveSelf());
  s.Tap(s.At("TuDuoi") + Vec2{0.9f, 0.7f});
  EXPECT_FALSE(key->ActiveSelf()) << "closed in again";
  s.Tap(s.At("TuDuoi") + Vec2{0.9f, 0.7f});
  ASSERT_TRUE(key->ActiveSelf());
  s.DragAndDrop(s.At("ChiaKhoa"), s.At("OKhoaDong") + Vec2{0.6f, -1});
  EXPECT_FALSE(script->OKhoaDuocMo) << "0.6 off the padlock";
  EXPECT_TRUE(script->chiaKhoaIsShowed);
  s.Tap(s.At("TuDuoi") + Vec2{0.9f, 0.7f});
  EXPECT_TRUE(key->ActiveSelf()) << "once pressed, the key stays out";
  s.Tap(s.At("TuKhoa"));
  EXPECT_FALSE(script->moTuKhoa) << "chained";
  s.DragAndDrop(s.At("ChiaKhoa"), s.At("OKhoaDong") + Vec2{0, -1});
  EXPECT_TRUE(script->OKhoaDuocMo);
  s.Tap(s.At("TuKhoa"));
  EXPECT_FALSE(script->moTuKhoa) << "the chain is still fading";
  s.RunFor(kChain);
  s.Tap(s.At("TuKhoa"));
  EXPECT_TRUE(script->moTuKhoa);
  EXPECT_TRUE(s.Find("MuiTiem")->ActiveSelf());
}

TEST_F(Level49Test, TheUpperCupboardOpensAndClosesEmpty) {
  for (bool open : {true, false}) {
    s.Tap(s.At("TuTren"));
    EXPECT_EQ(script->moTuTren, open);
    EXPECT_EQ(s.Find("TuTren/TuTrenMo")->ActiveSelf(), open);
    EXPECT_EQ(s.Find("TuTren/TuTrenDong")->ActiveSelf(), !open);
  }
}

}  // namespace
