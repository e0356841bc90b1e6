// Level 50 played through injected pointer input on its real template: the three boxes rubbed 80 %
// away free their stars, which float a unit above the finger; a star brought within 1.0 of a slot
// of a touched star joins it, the last one joins the holder's free slot once touched, and the
// three joined stars take the tap that passes the level, once. Presses go to the nearest collider
// first: a freed star takes them wherever its box lies. The hint shows every step, and copying it
// does the step.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/fx/scratch_surface.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "game/levels/framework/group_drag.h"
#include "game/levels/framework/play_area.h"
#include "game/levels/framework/press_feedback.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_50.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameController_Lv50;
using game::HighStar;
using game::HintType;
using testing_support::LevelPlay;
using testing_support::Visited;

constexpr float kLift = game::DragLv50::kLift;

class Level50Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_Lv50>();
    ASSERT_NE(script, nullptr);
  }
  eng::GameObject* Star(int n) const { return script->Star(n); }
  static Vec2 At(const eng::GameObject* o) { return o->GetTransform().Position().xy(); }
  eng::ScratchSurface* Box(int n) const {
    const eng::Ref<eng::ScratchSurface>* boxes[] = {&script->Box1, &script->Box2, &script->Box3};
    return boxes[n - 1]->Get();
  }
  // The finger rubs rows over a box, top to bottom, ROWS of them, each from edge to edge.
  void Rub(int n, int rows = 4) {
    const Vec2 c = At(&Box(n)->Object());
    for (int r = 0; r < rows; ++r) {
      const float y = c.y + 0.7f - 1.4f * static_cast<float>(r) / static_cast<float>(rows > 1 ? rows - 1 : 1);
      s.Hold({c.x - 0.9f, y}, {c.x + 0.9f, y}, 6);
      s.Up({c.x + 0.9f, y});
    }
  }
  void RubAll() {
    for (int n = 1; n <= 3; ++n) Rub(n);
  }
  // The finger drops star N (which floats a unit above it) with its centre at TO.
  void Carry(int n, Vec2 to) { s.DragAndDrop(At(Star(n)), to - Vec2{0, kLift}); }
  // The finger carries star N through POINTS (where the star's centre goes), then lets go.
  void CarryVia(int n, std::initializer_list<Vec2> points) {
    Vec2 at = At(Star(n)) - Vec2{0, kLift};
    s.Down(At(Star(n)));
    s.MoveTo(At(Star(n)), at, 2);
    for (Vec2 p : points) {
      s.MoveTo(at, p - Vec2{0, kLift});
      at = p - Vec2{0, kLift};
    }
    s.Up(at);
  }
  // Touches star N without moving it.
  void Touch(int n) { Carry(n, At(Star(n))); }
  Vec2 SlotAt(int n, bool right) const { return At(script->Slot(n, right)); }
  // What a press at WORLD takes (the finger lifts again).
  eng::GameObject* PressAt(Vec2 world) {
    s.Down(world);
    eng::GameObject* pressed = s.engine->GetInput().PressedObject(0);
    s.Up(world);
    return pressed;
  }

  LevelPlay s{Visited{50}};
  GameController_Lv50* script = nullptr;
};

TEST_F(Level50Test, RubbedBoxesFreeTheStarsAndTheJoinedRowWins) {
  EXPECT_EQ(s.GoalPicture(), "lv50_goal");
  RubAll();
  ASSERT_TRUE(script->box1Done && script->box2Done && script->box3Done);
  EXPECT_GT(s.sfx.Count("lv50_scratch"), 3) << "rubbing rasps";
  EXPECT_EQ(s.sfx.Count("lv50_twinkle"), 3);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(game::press_feedback::SortingOrder(*Star(n)), 10);
  Touch(2);
  Carry(1, SlotAt(2, false));
  ASSERT_EQ(script->highStar, HighStar::Star2);
  EXPECT_FALSE(script->PointRightIsMatch);
  EXPECT_EQ(Star(1)->Parent(), Star(2));
  EXPECT_NEAR((At(Star(1)) - SlotAt(2, false)).Length(), 0, 1e-3f) << "exactly on the slot";
  Carry(3, SlotAt(2, true));
  ASSERT_TRUE(script->matchDone);
  EXPECT_EQ(Star(3)->Parent(), Star(2));
  s.engine.Step();
  eng::GameObject* row = s.Find("target_Combine");
  EXPECT_TRUE(script->setTarget);
  EXPECT_EQ(Star(2)->Parent(), row);
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(Star(n)->GetComponent<eng::Collider>()->Enabled());
  EXPECT_EQ(s.sfx.Count("lv50_clink"), 2);

  s.Tap(At(row) + Vec2{-1.0f, 0});
  EXPECT_TRUE(script->isWin);
  s.RunFor(1);
  EXPECT_TRUE(s.FoundObjectIs(row));
  s.Tap(At(row));
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "no second pass";
}

// A star is held under its box until the box is 80 % rubbed away.
TEST_F(Level50Test, AStarComesOutOnlyOnceItsBoxIsMostlyRubbedAway) {
  const Vec2 home = At(Star(1));
  Carry(1, home + Vec2{0, 2});
  EXPECT_EQ(At(Star(1)), home) << "still covered";
  Rub(1, 1);
  EXPECT_LT(Box(1)->ErasedFraction(), 0.8f);
  EXPECT_FALSE(script->box1Done);
  Carry(1, home + Vec2{0, 2});
  EXPECT_EQ(At(Star(1)), home) << "rubbed a little: still held";
  Rub(1);
  ASSERT_TRUE(script->box1Done);
  EXPECT_FALSE(script->box2Done) << "each box on its own";
  Carry(1, home + Vec2{0, 2});
  EXPECT_NEAR((At(Star(1)) - (home + Vec2{0, 2})).Length(), 0, 1e-3f) << "out, it floats a unit above the finger";
}

// The press goes to the nearest collider first, whatever draws on top: once its box is rubbed
// away the star takes the press everywhere on it, even where the box has a collider of its own
// in front of it.
TEST_F(Level50Test, AFreedStarTakesThePressEvenWhereItsBoxLiesInFront) {
  eng::GameObject& box = Box(2)->Object();
  auto* boxCollider = box.AddComponent<eng::BoxCollider>();
  boxCollider->size = {1.8f, 1.8f};
  box.GetTransform().SetPosition({At(&box), -1});
  ASSERT_LT(box.GetTransform().Position().z, Star(2)->GetTransform().Position().z);
  Rub(2);
  ASSERT_TRUE(script->box2Done);
  for (Vec2 d : {Vec2{0, 0}, Vec2{0.45f, 0}, Vec2{-0.4f, 0.3f}, Vec2{0, -0.5f}})
    EXPECT_EQ(PressAt(At(Star(2)) + d), Star(2)) << d.x << ", " << d.y;
  Carry(2, {0, 2.5f});
  EXPECT_NEAR((At(Star(2)) - Vec2{0, 2.5f}).Length(), 0, 1e-3f);
}

// A star never joins a star that has not been touched; a star just outside 1.0 of a slot does
// not join either.
TEST_F(Level50Test, NoJoinWithAnUntouchedStarOrFromTooFar) {
  RubAll();
  const Vec2 home1 = At(Star(1));
  Carry(1, SlotAt(2, false));
  EXPECT_EQ(script->highStar, HighStar::Zero) << "star 2 was never touched";
  Carry(1, home1);
  Touch(3);
  // Star 1 goes over the others and comes down above star 3's left slot.
  const Vec2 slot = SlotAt(3, false);
  CarryVia(1, {{-2, 3}, {slot.x, 3}, slot + Vec2{0, 1.1f}});
  EXPECT_EQ(script->highStar, HighStar::Zero) << "1.1 from the slot";
  CarryVia(1, {slot + Vec2{0, 0.9f}});
  EXPECT_EQ(script->highStar, HighStar::Star3) << "0.9 from it";
}

// With star 2 holding star 1 on its left, star 3 must go to star 2's right slot: the taken slot
// and the slots of the held star are nothing to it.
TEST_F(Level50Test, AfterTheFirstJoinOnlyTheHoldersFreeSlotTakesTheLastStar) {
  RubAll();
  Touch(2);
  Carry(1, SlotAt(2, false));
  ASSERT_EQ(script->highStar, HighStar::Star2);
  const Vec2 heldLeft = SlotAt(1, false), takenSlot = SlotAt(2, false) + Vec2{0, 0.4f}, free = SlotAt(2, true);
  CarryVia(3, {{2, 3}, {heldLeft.x, 3}, heldLeft});
  EXPECT_FALSE(script->matchDone) << "the held star's slot";
  CarryVia(3, {{heldLeft.x, 3}, {takenSlot.x, 3}, takenSlot});
  EXPECT_FALSE(script->matchDone) << "the taken slot";
  CarryVia(3, {{takenSlot.x, 3}, {free.x + 1.05f, 3}, free + Vec2{1.05f, 0}});
  EXPECT_FALSE(script->matchDone) << "1.05 from the free slot";
  Carry(3, free);
  EXPECT_TRUE(script->matchDone);
  EXPECT_EQ(Star(3)->Parent(), Star(2));
}

// The last join needs the last star touched once, not held: the pair brought to it joins it.
// A first join on a right slot leaves the left one free.
TEST_F(Level50Test, TheLastStarJoinsLyingStillOnceTouched) {
  RubAll();
  Touch(1);
  Carry(3, SlotAt(1, true));
  ASSERT_EQ(script->highStar, HighStar::Star1);
  EXPECT_TRUE(script->PointRightIsMatch);
  const Vec2 last = At(Star(2));
  // The pair moves until star 1's free left slot lies 0.5 beside star 2, which was never touched.
  Carry(1, last + Vec2{0.85f + 0.5f, 0});
  EXPECT_FALSE(script->matchDone) << "star 2 never touched";
  Touch(2);
  Carry(1, At(Star(2)) + Vec2{0.85f + 0.5f, 0});
  EXPECT_TRUE(script->matchDone);
  EXPECT_EQ(Star(2)->Parent(), Star(1));
  EXPECT_NEAR((At(Star(2)) - SlotAt(1, false)).Length(), 0, 1e-3f);
}

// A joined star taken moves the star that holds it, a unit above the finger, and whatever is
// carried stays inside the play area.
TEST_F(Level50Test, AJoinedStarMovesItsHolderAndEverythingStaysInPlay) {
  RubAll();
  Touch(2);
  Carry(1, SlotAt(2, false));
  s.DragAndDrop(At(Star(1)), {1.0f, -3.0f});
  EXPECT_NEAR((At(Star(2)) - Vec2{1.0f, -2.0f}).Length(), 0, 1e-3f);
  EXPECT_NEAR((At(Star(1)) - SlotAt(2, false)).Length(), 0, 1e-3f);
  for (Vec2 corner : {Vec2{-4.45f, 7.9f}, Vec2{4.45f, -7.9f}}) {
    s.DragAndDrop(At(Star(3)), corner);
    EXPECT_TRUE(game::play_area::Contains(At(Star(3))));
  }
}

// Every step's hint, copied with a finger, does its step: each box rubbed in turn (three strokes
// across it and one down its side) frees its star; then the middle star touched and the left one
// brought to its left; then the last star brought to the free slot; the tap then wins.
TEST_F(Level50Test, EveryStepsHintDoesItsStep) {
  game::SingleLevelController& hint = *s.Root();
  bool* done[] = {&script->box1Done, &script->box2Done, &script->box3Done};
  for (int n = 1; n <= 3; ++n) {
    ASSERT_EQ(hint.hintType, HintType::MoveWithSixPoints) << "box " << n;
    EXPECT_EQ(hint.DiemDich_6->Parent(), &Box(n)->Object());
    for (auto [from, to] : {std::pair{hint.Diem_1_6, hint.DiemDich_6}, std::pair{hint.Diem_2_6, hint.DiemDich_6},
                            std::pair{hint.Diem_3_6, hint.DiemDich_6}, std::pair{hint.Diem_4_6, hint.Diem_5_6}}) {
      s.Hold(At(from.Get()), At(to.Get()), 20);
      s.Up(At(to.Get()));
    }
    EXPECT_TRUE(*done[n - 1]) << "box " << n << " rubbed " << Box(n)->ErasedFraction();
    s.engine.Step();
  }
  ASSERT_EQ(hint.hintType, HintType::MoveWithFourPoints_2);
  s.DragAndDrop(At(hint.Diem_1_4.Get()), At(hint.Diem_2_4.Get()));
  s.DragAndDrop(At(hint.Diem_3_4.Get()), At(hint.DiemDich_4.Get()));
  ASSERT_NE(script->highStar, HighStar::Zero);
  s.engine.Step();
  ASSERT_EQ(hint.hintType, HintType::MoveWithTwoPoints);
  s.DragAndDrop(At(hint.DiemDau.Get()), At(hint.DiemDich.Get()));
  ASSERT_TRUE(script->matchDone);
  s.engine.Step();
  s.Tap(At(s.Find("target_Combine")));
  EXPECT_TRUE(script->isWin);
}

}  // namespace
