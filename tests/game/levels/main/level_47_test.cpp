// Level 47 played through injected motion, key and pointer events on its real template: only the
// phone turned upside down flips the woman's dress and shows her flowered shorts; the left bush
// parts over the hydrant, which snaps onto its place on the path as soon as it comes within 2.0,
// still held, and the dog pees on it; the shorts and the dog are found in either order and end
// the level once both are. The middle bush's shovel does nothing.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include "engine/core/renderable.h"
#include "engine/input/input.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_47.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"
#include "tests/support/case_name.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using game::GameController_Lv47;
using game::HintType;
using testing_support::LevelPlay;
using testing_support::Visited;

constexpr Vec3 kUpright{0, -1, 0};
constexpr double kFlipTime = 1.4;      // her dress flips up (After)
constexpr double kDogTrotTime = 1.7;  // he trots up to the hydrant (Before_Dog)

class Level47Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_Lv47>();
    ASSERT_NE(script, nullptr);
    point = s.At("Point");
    shorts = s.Find("QuanHoa");
    peeing = s.Find("ConChoDangDiTieu");
  }
  void Hold(Vec3 g, double seconds = 0.3) {
    s.engine->GetInput().SetAcceleration(g);
    s.RunFor(seconds);
  }
  void ShowTheShorts() {
    Hold({0, 1, 0});
    Hold(kUpright, kFlipTime);
    ASSERT_TRUE(s.Find("QuanHoa")->ActiveSelf());
  }
  void FindTheShorts() {
    ShowTheShorts();
    s.Tap(s.At("QuanHoa"));
    ASSERT_TRUE(script->quanHoaIsFound);
    s.RunFor(0.3);
  }
  void UncoverTheHydrant() {
    s.Tap(s.At("BuiCoTrai"));
    ASSERT_TRUE(s.Find("CotNuoc")->ActiveSelf());
    hydrantAt = s.At("CotNuoc");
  }
  void FindTheDog() {
    UncoverTheHydrant();
    s.DragAndDrop(hydrantAt, point);
    ASSERT_TRUE(script->conChoIsShowed);
    s.RunFor(kDogTrotTime);
    ASSERT_TRUE(s.Find("ConChoDangDiTieu")->ActiveSelf());
    s.Tap(s.At("ConChoDangDiTieu"));
    ASSERT_TRUE(script->conChoIsFound);
    s.RunFor(0.3);
  }

  LevelPlay s{Visited{47}};
  GameController_Lv47* script = nullptr;
  Vec2 point, hydrantAt;
  eng::GameObject* shorts = nullptr;  // found, each goes into its goal's ring
  eng::GameObject* peeing = nullptr;
};

struct Reading {
  const char* name;
  Vec3 g;
  bool flips;
};
void PrintTo(const Reading& r, std::ostream* os) { *os << r.name; }

class Level47Readings : public Level47Test, public testing::WithParamInterface<Reading> {};

// Past 0.6 g along y the phone is upside down; on the line, tilted sideways or lying flat it is not.
TEST_P(Level47Readings, OnlyThePhoneUpsideDownShowsTheShorts) {
  Hold(GetParam().g);
  Hold(kUpright, kFlipTime);
  EXPECT_EQ(script->quanHoaIsShowed, GetParam().flips);
  EXPECT_EQ(s.Find("QuanHoa")->ActiveSelf(), GetParam().flips);
}

INSTANTIATE_TEST_SUITE_P(
    Tilts, Level47Readings,
    testing::Values(Reading{"Upright", kUpright, false}, Reading{"TiltedRight", {0.8f, -0.6f, 0}, false},
                    Reading{"TiltedLeft", {-0.8f, -0.6f, 0}, false}, Reading{"LyingFlat", {0, 0, -1}, false},
                    Reading{"OnTheLine", {0.8f, 0.6f, 0}, false}, Reading{"JustPastTheLine", {0.78f, 0.62f, 0}, true},
                    Reading{"UpsideDown", {0, 1, 0}, true}),
    testing_support::CaseName());

TEST_F(Level47Test, TheShortsShowOnlyOnceHerDressHasFlipped) {
  s.engine->GetInput().SetAcceleration({0, 1, 0});
  s.engine.Step();
  EXPECT_TRUE(script->quanHoaIsShowed);
  EXPECT_FALSE(s.Find("QuanHoa")->ActiveSelf()) << "not while her dress flips";
  Hold(kUpright, kFlipTime);
  EXPECT_TRUE(s.Find("QuanHoa")->ActiveSelf());
}

// On a desktop the Up arrow turns the phone upside down.
TEST_F(Level47Test, TheUpArrowTurnsThePhoneUpsideDown) {
  s.engine->GetInput().InjectKeyDown(SDL_SCANCODE_UP);
  s.RunFor(0.2);
  s.engine->GetInput().InjectKeyUp(SDL_SCANCODE_UP);
  s.RunFor(kFlipTime);
  EXPECT_TRUE(s.Find("QuanHoa")->ActiveSelf());
}

TEST_F(Level47Test, TheBushesPartOverTheHydrantAndTheShovel) {
  UncoverTheHydrant();
  EXPECT_FALSE(s.Find("BuiCoTrai")->ActiveSelf());
  EXPECT_TRUE(s.Find("BuiCoTraiTe")->ActiveSelf());
  EXPECT_FALSE(s.Find("CaiXeng")->ActiveSelf()) << "each bush hides its own";
  s.Tap(s.At("BuiCoGiua"));
  EXPECT_TRUE(s.Find("CaiXeng")->ActiveSelf());
  EXPECT_FALSE(s.Find("BuiCoGiua")->ActiveSelf());
  EXPECT_TRUE(s.Find("BuiCoGiuaTe")->ActiveSelf());
}

// The hydrant is accepted as soon as it is within 2.0 of its place, and snaps there at once while
// still held; a little farther it is not, and it stays where it is dropped.
TEST_F(Level47Test, TheHydrantSnapsOntoItsPlaceJustInsideItsReachEvenWhileHeld) {
  UncoverTheHydrant();
  const Vec2 outside = point + Vec2{-2.1f, 0};
  s.DragAndDrop(hydrantAt, outside);
  EXPECT_FALSE(script->conChoIsShowed) << "2.1 from its place";
  EXPECT_NEAR(s.At("CotNuoc").x, outside.x, 1e-3);
  const int order = s.Find("CotNuoc")->GetComponent<eng::Renderable>()->sortingOrder;
  EXPECT_EQ(order, GameController_Lv47::kHeldOrder) << "once picked up it is drawn on top";

  s.Hold(outside, point + Vec2{-1.9f, 0}, 4);
  EXPECT_TRUE(script->conChoIsShowed) << "1.9 from its place, still held";
  EXPECT_NEAR(s.At("CotNuoc").x, point.x, 1e-3);
  EXPECT_NEAR(s.At("CotNuoc").y, point.y, 1e-3);
  s.MoveTo(point + Vec2{-1.9f, 0}, point + Vec2{-3, 1});
  s.Up(point + Vec2{-3, 1});
  EXPECT_NEAR(s.At("CotNuoc").x, point.x, 1e-3) << "it stays on its place";
  EXPECT_FALSE(script->CotNuoc_dr->Enabled());
}

// The shovel, carried onto the hydrant's place, does nothing.
TEST_F(Level47Test, TheShovelOnThePathDoesNothing) {
  s.Tap(s.At("BuiCoGiua"));
  s.DragAndDrop(s.At("CaiXeng"), point);
  s.RunFor(kDogTrotTime);
  EXPECT_FALSE(script->conChoIsShowed);
  EXPECT_FALSE(s.Find("ConChoDangDiTieu")->ActiveSelf());
}

TEST_F(Level47Test, TheDogPeesOnlyOnceHeHasTrottedUp) {
  UncoverTheHydrant();
  s.DragAndDrop(hydrantAt, point);
  s.RunFor(0.5);
  EXPECT_FALSE(s.Find("ConChoDangDiTieu")->ActiveSelf()) << "still trotting";
  s.RunFor(kDogTrotTime);
  EXPECT_TRUE(s.Find("ConChoDangDiTieu")->ActiveSelf());
}

TEST_F(Level47Test, TheShortsThenTheDogEndTheLevelOnce) {
  FindTheShorts();
  EXPECT_EQ(shorts->Parent(), s.targets->Circle_1.Get());
  EXPECT_FALSE(script->isWin) << "the dog is still to find";
  FindTheDog();
  EXPECT_EQ(peeing->Parent(), s.targets->Circle_2.Get());
  EXPECT_TRUE(script->isWin);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 2);
}

TEST_F(Level47Test, TheDogThenTheShortsEndTheLevelToo) {
  FindTheDog();
  EXPECT_FALSE(script->isWin);
  EXPECT_EQ(s.Root()->hintType, HintType::Icon_Rotation) << "the shorts' hint stays while they are still to find";
  FindTheShorts();
  EXPECT_TRUE(script->isWin);
}

TEST_F(Level47Test, NothingIsFoundBeforeItShows) {
  s.Tap(s.At("QuanHoa"));
  s.Tap(s.At("ConChoDangDiTieu"));
  s.RunFor(0.3);
  EXPECT_FALSE(script->quanHoaIsFound);
  EXPECT_FALSE(script->conChoIsFound);
  EXPECT_EQ(s.sfx.Count("found"), 0);
}

// The first hint shows the phone turning upside down and doing so shows the shorts; once they are
// found the hint is offered again, for the left bush tapped and the hydrant carried to its place,
// and that gesture brings the dog.
TEST_F(Level47Test, EachHintsGestureDoesItsStep) {
  game::SingleLevelController* hint = s.Root();
  ASSERT_EQ(hint->hintType, HintType::Icon_Rotation);
  s.Root()->ShowHint();
  s.engine.Step();
  ASSERT_TRUE(hint->hand);
  EXPECT_EQ(hint->hand->Name(), "PhoneRotation");
  FindTheShorts();
  ASSERT_EQ(hint->hintType, HintType::TapAndDrag) << "offered again for the hydrant";
  EXPECT_TRUE(s.ui->inGameBar->btnHint == nullptr || s.ui->inGameBar->btnHint->Object().Parent()->ActiveInHierarchy());
  auto at = [](const eng::Ref<eng::GameObject>& o) { return o->GetTransform().Position().xy(); };
  s.Tap(at(hint->DiemTapDau));
  s.DragAndDrop(at(hint->DiemTapDau), at(hint->DiemDragDich));
  EXPECT_TRUE(script->conChoIsShowed);
}

}  // namespace
