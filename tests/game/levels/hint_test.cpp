// The level root's hint: which hand or icon each hint type shows, where its motions take it, and
// when a press dismisses it. Presses go through injected pointer events.
#include <gtest/gtest.h>

#include <cmath>

#include "game/levels/framework/single_level_controller.h"
#include "tests/game/levels/level_stage.h"

namespace {

using eng::Vec2;
using game::HintType;
using level_test::LevelStage;

// A level root with every anchor at its own spot.
struct HintLevel {
  // The type and the anchors are set before the step at the end, so the root's first frame already
  // finds them. The stage is held by reference and must outlive this object.
  explicit HintLevel(LevelStage& stage, HintType type) : s(stage) {
    root = s.level->AddComponent<game::SingleLevelController>();
    root->hintType = type;
    int i = 0;
// Expands once for each name in GAME_HINT_ANCHORS, so a name added to that list gets its own cell
// without a change here.
#define GAME_PLACE_ANCHOR(name) Place(root->name, #name, i++);
    GAME_HINT_ANCHORS(GAME_PLACE_ANCHOR)
#undef GAME_PLACE_ANCHOR
    s.hand->PointForHint = s.Point("IconPoint", {0, 4});
    s.engine.Step();
  }
  // Anchors on a grid inside the stage, each somewhere else.
  void Place(eng::Ref<eng::GameObject>& anchor, const char* name, int i) {
    // Five columns from x = -2 to 2, with rows going up from y = -3. The whole-number division
    // picks the row: anchor 7 lands at (0, -2). Distinct cells let a hand at the wrong anchor show
    // up as a wrong position.
    anchor = s.Point(name, {static_cast<float>(i % 5) - 2, static_cast<float>(i / 5) - 3});
  }
  Vec2 At(const eng::Ref<eng::GameObject>& anchor) const { return anchor->GetTransform().Position().xy(); }
  // Read afresh on every call because a new cycle replaces the hand. It gives null once the hint
  // has been stopped, and HandAt must not be called then.
  eng::GameObject* Hand() const { return root->hand.Get(); }
  Vec2 HandAt() const { return Hand()->GetTransform().Position().xy(); }
  // Presses on screen but outside the anchor grid, where the stage has no touchable object, so a
  // dismissal does not depend on hitting the hand. Down and up get a frame each.
  void Press() {
    s.Down({3.5f, -5});
    s.engine.Step();
    s.Up({3.5f, -5});
    s.engine.Step();
  }

  LevelStage& s;
  game::SingleLevelController* root = nullptr;
};

// The tolerance leaves room for RunUntil, which stops on whole frames and so may end slightly
// after the moment asked for, when a moving hand has gone a little further.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.02) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.02) << what;
}

TEST(HintTest, APressInTheFirstSecondDoesNotStopTheHintAndALaterOneDoes) {
  LevelStage s;
  HintLevel h(s, HintType::MoveWithTwoPoints);
  // Taken before ShowHint, so that the times below count from the moment the hint appears.
  const double shown = s.Now();
  h.root->ShowHint();
  s.RunUntil(shown + 0.5);
  h.Press();
  ASSERT_NE(h.Hand(), nullptr) << "not dismissable yet";
  // The flag tells the two presses apart: it is false at 0.5 s, when the press is ignored, and
  // true at 1.2 s, when the press stops the hint.
  EXPECT_FALSE(h.root->isHinting);
  s.RunUntil(shown + 1.2);
  EXPECT_TRUE(h.root->isHinting);
  h.Press();
  EXPECT_EQ(h.Hand(), nullptr) << "the press after the first second stops it";
  // Waits over three seconds more, so that a repeat still scheduled after the stop would bring a
  // hand back and be noticed.
  s.RunUntil(shown + 4.5);
  EXPECT_EQ(h.Hand(), nullptr) << "no cycle repeats after the stop";
  EXPECT_TRUE(h.root->isHinting) << "stays true";

  // A hint bought again in the same visit goes at the very first press.
  h.root->ShowHint();
  s.engine.Step();
  ASSERT_NE(h.Hand(), nullptr);
  // This press comes one frame after the second ShowHint, well inside the first second. It works
  // because isHinting is still true from the first showing.
  h.Press();
  EXPECT_EQ(h.Hand(), nullptr);
}

TEST(HintTest, EachAnimatedTypeStartsAtItsAnchorAndMovesAlongItsPath) {
  struct Case {
    HintType type;
    double at;  // seconds after ShowHint
    // A function and not a point, because the anchors exist only once the loop has built the level
    // for the case.
    std::function<Vec2(const HintLevel&)> expected;
  };
  // Serves the samples taken halfway through a leg. For three points the second leg runs from 2 s
  // to 4 s, so at 3.0 s the hand is midway between Diem_2_3 and DiemDich_3.
  auto mid = [](Vec2 a, Vec2 b) { return (a + b) * 0.5f; };
  // The offsets follow the motions. MoveAndMove's shake goes -1, then +2 to reach +1 at 1.8 s,
  // then -2 to reach -1 at 2.0 s. Scratch ignores the anchors and sweeps between x = -2 and 2 in
  // world space. ZoomIn's 1.5 is half of the 3 units its hands spread.
  const Case cases[] = {
      {HintType::MoveWithTwoPoints, 1.0, [&](const HintLevel& h) { return mid(h.At(h.root->DiemDau), h.At(h.root->DiemDich)); }},
      {HintType::MoveWithThreePoints, 3.0, [&](const HintLevel& h) { return mid(h.At(h.root->Diem_2_3), h.At(h.root->DiemDich_3)); }},
      {HintType::MoveWithFourPoints, 5.0, [&](const HintLevel& h) { return mid(h.At(h.root->Diem_3_4), h.At(h.root->DiemDich_4)); }},
      {HintType::MoveWithFourPoints_2, 2.5, [&](const HintLevel& h) { return mid(h.At(h.root->Diem_3_4), h.At(h.root->DiemDich_4)); }},
      {HintType::MoveWithFivePoints, 3.75, [&](const HintLevel& h) { return mid(h.At(h.root->Diem_3_5), h.At(h.root->Diem_4_5)); }},
      {HintType::MoveWithSixPoints, 5.25, [&](const HintLevel& h) { return mid(h.At(h.root->Diem_4_6), h.At(h.root->Diem_5_6)); }},
      {HintType::MoveWithSixPoints_2, 6.75, [&](const HintLevel& h) { return mid(h.At(h.root->Diem_5_6), h.At(h.root->DiemDich_6)); }},
      // After the move, a shake of x by -1, then +2 and -2 from wherever it got to.
      {HintType::MoveAndMove, 1.8, [&](const HintLevel& h) { return h.At(h.root->DiemDich_Move) + Vec2{1, 0}; }},
      {HintType::MoveAndMove, 2.0, [&](const HintLevel& h) { return h.At(h.root->DiemDich_Move) + Vec2{-1, 0}; }},
      // From the world origin to the first tap point, a tilt, then on to the second.
      {HintType::TapAndMove, 0.5, [&](const HintLevel& h) { return h.At(h.root->DiemTap_1) * 0.5f; }},
      {HintType::TapAndMove, 3.0, [&](const HintLevel& h) { return h.At(h.root->DiemTap_2); }},
      {HintType::TapAndDrag, 1.0, [&](const HintLevel& h) { return h.At(h.root->DiemTapDau); }},
      {HintType::TapAndDrag, 2.0, [&](const HintLevel& h) { return mid(h.At(h.root->DiemTapDau), h.At(h.root->DiemDragDich)); }},
      {HintType::MoveAndShake, 1.0, [&](const HintLevel& h) { return mid(h.At(h.root->DiemDiChuyen_1), h.At(h.root->DiemDiChuyenDich)); }},
      {HintType::MoveAndShake, 2.5, [&](const HintLevel& h) { return mid(h.At(h.root->DiemDiChuyen_2), h.At(h.root->DiemDiChuyenDich)); }},
      {HintType::Scratch, 0.2, [](const HintLevel&) { return Vec2{-2, 0}; }},
      {HintType::Scratch, 0.6, [](const HintLevel&) { return Vec2{2, 0}; }},
      {HintType::Scratch, 0.8, [](const HintLevel&) { return Vec2{0, 0}; }},
      {HintType::ZoomIn, 1.0, [&](const HintLevel& h) { return h.At(h.root->DiemDeZoom_1) + Vec2{1.5f, 0}; }},
  };
  for (const Case& c : cases) {
    // A new stage for each case, so no hand, pending motion or clock time carries over from the
    // one before.
    LevelStage s;
    HintLevel h(s, c.type);
    const double shown = s.Now();
    h.root->ShowHint();
    ASSERT_NE(h.Hand(), nullptr);
    EXPECT_EQ(h.Hand()->Name(), "PointingHand");
    EXPECT_EQ(h.Hand()->Parent(), s.level) << "hint objects live under the level root";
    s.RunUntil(shown + c.at);
    // All cases share this check, so the message carries the type's name and the time to tell
    // which one failed.
    ExpectNear(h.HandAt(), c.expected(h), eng::EnumNames<HintType>::names[static_cast<int>(c.type)] +
                                              std::string(" at ") + std::to_string(c.at) + " s");
  }
}

TEST(HintTest, ThreePointCyclesEndWhereTheNextBeginsWithANewHand) {
  LevelStage s;
  HintLevel h(s, HintType::MoveWithThreePoints);
  const double shown = s.Now();
  h.root->ShowHint();
  // A Ref and not a plain pointer: it turns false when its object is destroyed, which is how the
  // test sees the old hand go.
  eng::Ref<eng::GameObject> first = h.root->hand;
  // No frame has run since ShowHint, so the hand is put in place by the call itself.
  ExpectNear(h.HandAt(), h.At(h.root->Diem_1_3), "starts at the first point");
  s.RunUntil(shown + 2.0);
  ExpectNear(h.HandAt(), h.At(h.root->Diem_2_3), "jumps to the second point at 2 s");
  s.RunUntil(shown + 4.0);
  EXPECT_FALSE(first) << "the next cycle removes the old hand";
  ASSERT_NE(h.Hand(), nullptr);
  ExpectNear(h.HandAt(), h.At(h.root->Diem_1_3), "and starts a new one at the first point");
}

TEST(HintTest, TiltsForeshortenTheHand) {
  LevelStage s;
  HintLevel h(s, HintType::TapAndDrag);
  const double shown = s.Now();
  h.root->ShowHint();
  s.RunUntil(shown + 0.5);
  // A tilt of 50 degrees is shown by shortening the hand's height to cos 50°, about 0.64. By 1 s
  // the hand is upright again.
  EXPECT_NEAR(h.Hand()->GetTransform().LocalScale().y, std::cos(50 * eng::kDegToRad), 1e-3);
  s.RunUntil(shown + 1.0);
  EXPECT_NEAR(h.Hand()->GetTransform().LocalScale().y, 1, 1e-3);
}

TEST(HintTest, ZoomInMirrorsASecondHandThatAStopOnlyHides) {
  LevelStage s;
  HintLevel h(s, HintType::ZoomIn);
  const double shown = s.Now();
  h.root->ShowHint();
  // Kept in a Ref of its own so that the object can still be examined after the stop, whatever the
  // root's field then holds.
  eng::Ref<eng::GameObject> second = h.root->hand_1;
  ASSERT_TRUE(second);
  EXPECT_FLOAT_EQ(second->GetTransform().LocalScale().x, -1) << "mirrored";
  s.RunUntil(shown + 0.5);
  EXPECT_NEAR(h.Hand()->GetTransform().LocalScale().y, 0.7f, 1e-3);
  EXPECT_NEAR(second->GetTransform().LocalScale().y, 0.7f, 1e-3);
  s.RunUntil(shown + 1.5);
  // The second hand goes 3 units left of its anchor while the first goes right, hence the minus
  // here and the plus in the table above.
  ExpectNear(second->GetTransform().Position().xy(), h.At(h.root->DiemDeZoom_2) - Vec2{3, 0}, "spread apart");
  // Comes after the first second, so it counts. The stop treats the hands differently: the first
  // is gone from the root, while the second is merely made inactive.
  h.Press();
  EXPECT_EQ(h.Hand(), nullptr);
  ASSERT_TRUE(second) << "hand_1 stays in the scene";
  EXPECT_FALSE(second->ActiveSelf()) << "but hidden";
}

TEST(HintTest, StillHintsShowPressingHandsOrPhoneIconsThatDoNotMove) {
  struct Case {
    HintType type;
    const char* hand;
    const char* hand_1;  // nullptr: none
  };
  for (const Case c : {Case{HintType::Tap, "PressingHand", nullptr}, Case{HintType::PressTwoPoints, "PressingHand", "PressingHand"},
                       Case{HintType::Icon_Rotation, "PhoneRotation", nullptr},
                       Case{HintType::Icon_Rotation_horizontally, "PhoneRotationHorizontally", nullptr},
                       Case{HintType::Icon_Shake, "PhoneShake", nullptr}}) {
    LevelStage s;
    HintLevel h(s, c.type);
    h.root->ShowHint();
    ASSERT_NE(h.Hand(), nullptr);
    EXPECT_EQ(h.Hand()->Name(), c.hand);
    // Names are compared with an empty string standing for no second hand, so an unexpected one
    // fails as surely as a missing one.
    EXPECT_EQ(h.root->hand_1 ? h.root->hand_1->Name() : "", c.hand_1 ? c.hand_1 : "");
    const Vec2 start = h.HandAt();
    // The hands stand at their own anchors, and for two points the first hand's is checked. The
    // phone icons ignore the anchors and use the stage's IconPoint at (0, 4).
    const Vec2 expected = c.type == HintType::Tap              ? h.At(h.root->DiemTap)
                          : c.type == HintType::PressTwoPoints ? h.At(h.root->DiemNhan_1)
                                                               : Vec2{0, 4};
    ExpectNear(start, expected, c.hand);
    eng::Ref<eng::GameObject> shown = h.root->hand;
    // Longer than the four-second cycle of the three-point hint, so a still hint that repeated in
    // that way would have replaced its object by now.
    s.RunFor(5);
    EXPECT_EQ(h.Hand(), shown.Get()) << c.hand << ": no cycle replaces it";
    ExpectNear(h.HandAt(), start, std::string(c.hand) + " does not move");
  }
}

TEST(HintTest, MoveAndShakeEndsEachCycleWithThePhoneIcon) {
  LevelStage s;
  HintLevel h(s, HintType::MoveAndShake);
  const double shown = s.Now();
  h.root->ShowHint();
  // The last leg is halfway at 2.5 s, so by 3.2 s the icon has taken over. It is held in the same
  // hand field, which is why Hand() returns it.
  s.RunUntil(shown + 3.2);
  ASSERT_NE(h.Hand(), nullptr);
  EXPECT_EQ(h.Hand()->Name(), "PhoneShake");
  ExpectNear(h.HandAt(), {0, 4}, "at the icon point");
  s.RunUntil(shown + 5.1);
  EXPECT_EQ(h.Hand()->Name(), "PointingHand") << "the next cycle brings the hand back";
}

TEST(HintTest, TheTwoPointHintShowsItsObject) {
  LevelStage s;
  HintLevel h(s, HintType::MoveWithTwoPoints);
  eng::GameObject* arrow = s.Point("Arrow", {0, 0});
  // Hidden beforehand, so that its being active after ShowHint can only come from the hint.
  arrow->SetActive(false);
  h.root->Object1 = arrow;
  h.root->ShowHint();
  EXPECT_TRUE(arrow->ActiveSelf());
  s.RunFor(1.5);
  h.Press();
  EXPECT_TRUE(arrow->ActiveSelf()) << "stays visible after the stop";
}

}  // namespace
