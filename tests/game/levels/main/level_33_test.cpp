// Level 33 played through injected pointer events on its real template: the fridge opens once and
// stays open; the chicken leg brought within 1.5 of the puppy or his bowl is eaten and his
// droppings follow; the glass of water brought within 2.0 of them once they are there washes them
// away, and the ring shown there passes the level. The oven and the cupboards open and shut.
// The leg and the glass are measured before they can matter (the leg hidden in the shut fridge,
// the glass before there are droppings), so the template keeps them apart from what they reach.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/target_controller.h"
#include "game/levels/main/level_33.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameController_Lv33;
using game::TargetController;
using testing_support::LevelPlay;
using testing_support::Visited;

// His meal and his droppings (After1), and the water's splash (After2).
constexpr double kMealTime = 2.8;
constexpr double kSplashTime = 1.6;

class Level33Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_Lv33>();
    ASSERT_NE(script, nullptr);
    leg = s.Find("DuiGa");
    glass = s.Find("CocNuoc");
    ring = s.Find("NhanKimCuong");
  }
  void OpenTheFridge() {
    s.Tap(s.At("TuLanh"));
    ASSERT_TRUE(leg->ActiveSelf());
  }
  void FeedThePuppy() {
    OpenTheFridge();
    s.DragAndDrop(s.At("DuiGa"), s.At("ChuCho"));
    ASSERT_TRUE(script->ShitIsDone);
  }
  std::string DogDoes() const { return script->DogAnim->CurrentAnimationName(); }
  Vec2 GlassAt() const { return glass->GetTransform().Position().xy(); }

  LevelPlay s{Visited{33}};
  GameController_Lv33* script = nullptr;
  eng::GameObject* leg = nullptr;
  eng::GameObject* glass = nullptr;
  eng::GameObject* ring = nullptr;
};

TEST_F(Level33Test, TheLegFedToThePuppyAndTheWaterPouredOnHisDroppingsShowTheRingThatPasses) {
  OpenTheFridge();
  EXPECT_TRUE(s.Find("TuLanh/CuaTuLanh_2")->ActiveSelf());
  EXPECT_FALSE(s.Find("TuLanh/CuaTuLanh_1")->ActiveSelf());
  s.DragAndDrop(s.At("DuiGa"), s.At("ChuCho") + Vec2{-0.5f, 0.3f});
  EXPECT_TRUE(script->ShitIsDone);
  EXPECT_FALSE(leg->ActiveSelf()) << "he has eaten it";
  EXPECT_EQ(DogDoes(), "After1");
  s.RunFor(kMealTime);
  ASSERT_TRUE(script->BaiShitIsShowed);

  s.DragAndDrop(GlassAt(), s.At("BaiShit") + Vec2{0, 0.7f});
  EXPECT_TRUE(script->chiecNhanIsShowed);
  EXPECT_FALSE(glass->ActiveSelf());
  EXPECT_EQ(DogDoes(), "After2");
  EXPECT_FALSE(ring->ActiveSelf());
  s.RunFor(kSplashTime);
  ASSERT_TRUE(ring->ActiveSelf());
  EXPECT_EQ(DogDoes(), "After3");
  s.RunFor(2.5);
  EXPECT_EQ(DogDoes(), "After3") << "he goes on wagging";

  const Vec2 at = s.At("NhanKimCuong");
  s.Tap(at);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(ring));
  s.RunFor(0.3);
  s.Tap(at);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

TEST_F(Level33Test, TheLegInHisBowlCountsLikeTheLegGivenToHim) {
  OpenTheFridge();
  s.DragAndDrop(s.At("DuiGa"), s.At("BatCuaCho"));
  EXPECT_TRUE(script->ShitIsDone);
  EXPECT_EQ(DogDoes(), "After1");
}

// Within 1.5 of him he eats it; from a little farther he does not.
TEST_F(Level33Test, TheLegReachesHimJustInsideItsReachAndNotJustOutside) {
  OpenTheFridge();
  const Vec2 dog = s.At("ChuCho");
  s.HoldComingFrom({0, 1}, s.At("DuiGa"), dog + Vec2{0, 1.55f});
  EXPECT_FALSE(script->ShitIsDone);
  s.MoveTo(dog + Vec2{0, 1.55f}, dog + Vec2{0, 1.45f}, 2);
  EXPECT_TRUE(script->ShitIsDone);
}

TEST_F(Level33Test, TheFridgeOpensOnceAndStaysOpen) {
  OpenTheFridge();
  s.Tap(s.At("TuLanh") + Vec2{0, -2.0f});
  s.RunFor(0.2);
  EXPECT_TRUE(script->MoTuLanh);
  EXPECT_TRUE(leg->ActiveSelf());
  EXPECT_TRUE(s.Find("TuLanh/CuaTuLanh_2")->ActiveSelf());
}

// Nothing is carried, so nothing happens: the leg measured while hidden in the shut fridge, and
// the glass measured before there are droppings, both start out of reach.
TEST_F(Level33Test, LeftAloneNothingIsFedOrPouredByAccident) {
  EXPECT_FALSE(TargetController::CheckDistance(leg, s.Find("ChuCho"), GameController_Lv33::kFeedDistance));
  EXPECT_FALSE(TargetController::CheckDistance(leg, s.Find("BatCuaCho"), GameController_Lv33::kFeedDistance));
  EXPECT_FALSE(TargetController::CheckDistance(glass, s.Find("BaiShit"), GameController_Lv33::kPourDistance));
  s.RunFor(2);
  OpenTheFridge();
  s.RunFor(2);
  EXPECT_FALSE(script->ShitIsDone);
  FeedThePuppy();
  s.RunFor(kMealTime + 2);
  EXPECT_TRUE(script->BaiShitIsShowed);
  EXPECT_FALSE(script->chiecNhanIsShowed) << "the glass left on the worktop pours nothing";
  EXPECT_FALSE(ring->ActiveSelf());
}

// The glass held over the droppings does nothing while he is still busy; the moment his meal is
// over it washes them away.
TEST_F(Level33Test, TheWaterWaitsForTheDroppings) {
  s.DragAndDrop(GlassAt(), s.At("BaiShit"));
  EXPECT_FALSE(script->chiecNhanIsShowed) << "no droppings yet";
  FeedThePuppy();
  s.Hold(GlassAt(), s.At("BaiShit") + Vec2{0.3f, 0});
  s.RunFor(1);
  EXPECT_FALSE(script->chiecNhanIsShowed) << "he is still eating";
  s.RunFor(kMealTime);
  EXPECT_TRUE(script->chiecNhanIsShowed);
}

// The glass washes the droppings from within 2.0 of them, not from a little farther.
TEST_F(Level33Test, TheWaterReachesTheDroppingsJustInsideItsReachAndNotJustOutside) {
  FeedThePuppy();
  s.RunFor(kMealTime);
  const Vec2 droppings = s.At("BaiShit");
  s.HoldComingFrom({0, 1}, GlassAt(), droppings + Vec2{0, 2.05f});
  EXPECT_FALSE(script->chiecNhanIsShowed);
  s.MoveTo(droppings + Vec2{0, 2.05f}, droppings + Vec2{0, 1.95f}, 2);
  EXPECT_TRUE(script->chiecNhanIsShowed);
}

// The oven and the two cupboards open and shut on every tap, and hide nothing.
TEST_F(Level33Test, TheOvenAndTheCupboardsOpenAndShutOnEveryTap) {
  struct Case {
    const char* what;
    const char* shut;  // nullptr: the closed cupboard itself is its shut door
    const char* open;
  };
  const Case cases[] = {{"LoNuong", "LoNuong/CuaLoNuong_1", "LoNuong/CuaLoNuong_2"},
                        {"TuBep", "TuBep/CuaTuBep_1", "TuBep/CuaTuBep_2"},
                        {"TuTrai", nullptr, "TuTrai/CuaTuTrai"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool open : {true, false, true}) {
      s.Tap(s.At(c.what));
      EXPECT_EQ(s.Find(c.open)->ActiveSelf(), open);
      if (c.shut) {
        EXPECT_EQ(s.Find(c.shut)->ActiveSelf(), !open);
      }
    }
  }
  s.RunFor(1);
  EXPECT_EQ(DogDoes(), "Idle");
}

TEST_F(Level33Test, EachHintsGestureDoesItsStep) {
  game::SingleLevelController* hint = s.Root();
  auto at = [](const eng::Ref<eng::GameObject>& anchor) { return anchor->GetTransform().Position().xy(); };
  ASSERT_EQ(hint->hintType, game::HintType::TapAndDrag);
  s.Tap(at(hint->DiemTapDau));
  s.DragAndDrop(at(hint->DiemTapDau), at(hint->DiemDragDich));
  EXPECT_TRUE(script->ShitIsDone) << "the first hint feeds him";
  EXPECT_EQ(hint->hintType, game::HintType::TapAndDrag) << "the hint stays while he eats";
  s.RunFor(kMealTime);
  ASSERT_EQ(hint->hintType, game::HintType::MoveWithTwoPoints) << "offered again for the glass";
  EXPECT_EQ(hint->DiemDau.Get(), glass);
  s.DragAndDrop(at(hint->DiemDau), at(hint->DiemDich));
  EXPECT_TRUE(script->chiecNhanIsShowed) << "the second hint pours the water";
}

using Level33References = testing_support::GameTest;

TEST_F(Level33References, AMissingReferenceIsLoggedByName) {
  struct Case {
    eng::Ref<eng::GameObject> GameController_Lv33::*ref;
    const char* line;
  };
  const Case cases[] = {{&GameController_Lv33::DuiGa, "DuiGa not found"},
                        {&GameController_Lv33::BaiShit, "BaiShit not found"},
                        {&GameController_Lv33::CocNuoc, "CocNuoc not found"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LevelPlay p{Visited{33}};
    auto* lv = p.Script<GameController_Lv33>();
    (lv->*c.ref).Reset();
    eng::log::Capture log;
    p.RunFor(0.1);
    EXPECT_TRUE(log.Contains(c.line));
  }
}

}  // namespace
