// Level 27 played through injected pointer events on its real template: each raindrop carried to
// the slice of watermelon (counted within 1.5 of the flesh's middle while still held) becomes one
// of its seeds; after seven the slice takes a tap, turns the right way up over 1 s and is found.
// Two fingers bringing two drops in one frame count safely: never past the seventh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_27.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameManager_Lv27;
using testing_support::kLift;
using testing_support::LevelPlay;
using testing_support::Visited;

class Level27Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager_Lv27>();
    ASSERT_NE(script, nullptr);
    slice = s.Find("MiengDua");
    spot = s.At("MiengDua/Point");
  }
  std::string Drop(int i) const { return "Rain/Drop_" + std::to_string(i); }
  // Carries drop I until it rides just at TO, and lets go.
  void Bring(int i, Vec2 to) { s.DragAndDrop(s.At(Drop(i)), to - Vec2{0, kLift}); }
  void BringToTheSlice(int i) { Bring(i, spot); }
  int SeedsShown() const {
    int n = 0;
    for (const auto& seed : script->Seeds) n += seed->ActiveSelf();
    return n;
  }
  float SliceTurned() const { return slice->GetTransform().Rotation(); }

  LevelPlay s{Visited{27}};
  GameManager_Lv27* script = nullptr;
  eng::GameObject* slice = nullptr;
  Vec2 spot;
};

TEST_F(Level27Test, SevenDropsBecomeSeedsAndTheTappedSliceTurnsTheRightWayUpAndWins) {
  for (int i = 1; i <= 7; ++i) {
    BringToTheSlice(i);
    EXPECT_EQ(script->quantity, i);
    EXPECT_EQ(SeedsShown(), i);
    EXPECT_FALSE(s.Find(Drop(i))->ActiveSelf()) << "the slice caught it";
    if (i < 7) {
      EXPECT_FALSE(script->MiengDua_tap->Enabled()) << "not before seven";
    }
  }
  ASSERT_TRUE(script->isCompleted);
  EXPECT_TRUE(script->MiengDua_tap->Enabled());

  s.Tap(spot + Vec2{1.2f, 0.6f});
  EXPECT_TRUE(script->m_isWin);
  EXPECT_FALSE(s.Passed()) << "it turns first";
  s.RunFor(GameManager_Lv27::kTurnTime + 0.1);
  EXPECT_NEAR(SliceTurned(), 180, 0.5f);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(slice));
  s.RunFor(0.3);
  s.Tap(spot);
  s.RunFor(1.5);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

TEST_F(Level27Test, TheSliceCannotBeTappedBeforeSevenDrops) {
  for (int i = 1; i <= 6; ++i) BringToTheSlice(i);
  s.Tap(spot);
  s.RunFor(GameManager_Lv27::kTurnTime + 0.5);
  EXPECT_FALSE(script->m_isWin);
  EXPECT_NEAR(SliceTurned(), 0, 1e-3f);
  EXPECT_FALSE(s.Passed());
}

// A drop counts within 1.5 of the flesh's middle, not from a little farther.
TEST_F(Level27Test, ADropCountsJustInsideReachAndNotJustOutside) {
  const Vec2 from = s.At(Drop(4));
  s.HoldComingFrom({0, 1}, from, spot + Vec2{0, 1.55f - kLift});
  EXPECT_EQ(script->quantity, 0) << "a near miss";
  s.MoveTo(spot + Vec2{0, 1.55f - kLift}, spot + Vec2{0, 1.45f - kLift}, 2);
  EXPECT_EQ(script->quantity, 1);
  s.Up(spot + Vec2{0, 1.45f - kLift});
}

// A drop let go before it reached the slice flies back and can be brought again.
TEST_F(Level27Test, ADropLetGoElsewhereFliesBackAndCountsOnlyWhenBroughtWhileHeld) {
  const Vec2 home = s.At(Drop(2));
  Bring(2, spot + Vec2{0, 3});
  s.RunFor(0.5);
  EXPECT_NEAR((s.At(Drop(2)) - home).Length(), 0, 1e-3f) << "home again";
  EXPECT_EQ(script->quantity, 0);
  BringToTheSlice(2);
  EXPECT_EQ(script->quantity, 1);
}

TEST_F(Level27Test, EachDropCountsOnceEvenDraggedThroughTheSliceAgain) {
  BringToTheSlice(1);
  Vec2 at = spot - Vec2{0, kLift};
  s.Hold(at, at + Vec2{0, -2});  // the finger that held it: nothing to carry any more
  s.MoveTo(at + Vec2{0, -2}, at);
  s.Up(at);
  EXPECT_EQ(script->quantity, 1);
  EXPECT_EQ(SeedsShown(), 1);
}

// Two fingers carry two drops onto the slice in the same frame when six are in: the seventh is
// caught, the other is left alone (it flies back when let go), and the seeds are never overrun.
TEST_F(Level27Test, TwoDropsInOneFrameCountSafelyPastTheSixth) {
  for (int i = 1; i <= 6; ++i) BringToTheSlice(i);
  ASSERT_EQ(script->quantity, 6);
  eng::Input& input = s.engine->GetInput();
  const Vec2 seven = s.At(Drop(7)), eight = s.At(Drop(8));
  const Vec2 under = spot - Vec2{0, kLift};
  input.InjectPointerDown(0, s.camera->WorldToScreen(seven));
  input.InjectPointerDown(1, s.camera->WorldToScreen(eight));
  s.engine.Step();
  for (int f = 1; f <= 8; ++f) {
    const float t = f / 8.0f;
    input.InjectPointerMove(0, s.camera->WorldToScreen(seven + (under + Vec2{-0.2f, 0} - seven) * t));
    input.InjectPointerMove(1, s.camera->WorldToScreen(eight + (under + Vec2{0.2f, 0} - eight) * t));
    s.engine.Step();
  }
  EXPECT_EQ(script->quantity, 7);
  EXPECT_EQ(SeedsShown(), 7);
  EXPECT_TRUE(script->isCompleted);
  EXPECT_TRUE(s.Find(Drop(8))->ActiveSelf()) << "the other drop is left alone";
  input.InjectPointerUp(0, s.camera->WorldToScreen(under));
  input.InjectPointerUp(1, s.camera->WorldToScreen(under));
  s.RunFor(0.5);
  EXPECT_NEAR((s.At(Drop(8)) - eight).Length(), 0, 1e-3f) << "and flies back";
  EXPECT_EQ(script->quantity, 7);
}

TEST_F(Level27Test, DropsAfterTheSeventhAreIgnored) {
  for (int i = 1; i <= 7; ++i) BringToTheSlice(i);
  s.Hold(s.At(Drop(9)), spot - Vec2{0, kLift});
  EXPECT_TRUE(s.Find(Drop(9))->ActiveSelf());
  EXPECT_EQ(script->quantity, 7);
  s.Up(spot - Vec2{0, kLift});
}

// The hint shows the drops still to bring, five at a time, and each hint's strokes catch them.
TEST_F(Level27Test, TheHintShowsTheDropsStillToBring) {
  game::SingleLevelController* hint = s.Root();
  ASSERT_EQ(hint->hintType, game::HintType::MoveWithSixPoints_2);
  EXPECT_EQ(hint->Diem_1_6.Get(), s.Find(Drop(1)));
  // The strokes as the hand showed them, before the first catch changes the hint.
  const Vec2 end = hint->DiemDich_6->GetTransform().Position().xy();
  std::vector<Vec2> starts;
  for (const auto* anchor : {&hint->Diem_1_6, &hint->Diem_2_6, &hint->Diem_3_6, &hint->Diem_4_6, &hint->Diem_5_6})
    starts.push_back((*anchor)->GetTransform().Position().xy());
  for (const Vec2& from : starts) s.DragAndDrop(from, end);
  EXPECT_EQ(script->quantity, 5) << "the first hint's five strokes";
  ASSERT_EQ(hint->hintType, game::HintType::MoveWithThreePoints);
  EXPECT_EQ(hint->Diem_1_3.Get(), s.Find(Drop(6)));
  EXPECT_EQ(hint->Diem_2_3.Get(), s.Find(Drop(7)));
  s.DragAndDrop(hint->Diem_1_3->GetTransform().Position().xy(), hint->DiemDich_3->GetTransform().Position().xy());
  EXPECT_EQ(hint->hintType, game::HintType::MoveWithTwoPoints) << "one left to show";
  s.DragAndDrop(hint->DiemDau->GetTransform().Position().xy(), hint->DiemDich->GetTransform().Position().xy());
  EXPECT_TRUE(script->isCompleted);
}

}  // namespace
