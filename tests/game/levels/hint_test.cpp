// The level root's hint: which hand or icon each hint type shows, where its motions take it, and
// when a press dismisses it. Presses go through injected pointer events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "game/levels/framework/single_level_controller.h"
#include "tests/game/support/level_play.h"
#include "tests/game/support/game_test.h"

namespace {

using eng::Vec2;
using game::HintType;
using testing_support::LevelPlay;

// A level root with every anchor at its own spot.
struct HintLevel {
  // The stage is kept by reference, so it must be declared before the HintLevel and outlive it.
  // Each field in kHintAnchorFields gets its own point, since i grows by one per field, and the
  // stage's icon point goes to (0, 4). The tests' expected positions are read back from these
  // points. The hint itself starts only when a test calls ShowHint.
  explicit HintLevel(LevelPlay& stage, HintType type) : s(stage) {
    root = s.level->AddComponent<game::SingleLevelController>();
    root->hintType = type;
    int i = 0;
    for (const auto& [name, anchor] : game::kHintAnchorFields) Place(root->*anchor, name, i++);
    s.hand->PointForHint = s.Point("IconPoint", {0, 4});
    s.engine.Step();
  }
  // Anchors on a grid inside the stage, each somewhere else.
  void Place(eng::Ref<eng::GameObject>& anchor, const char* name, int i) {
    // The index is unfolded into rows of five: i = 7 gives x = 7 % 5 - 2 = 0 and y = 7 / 5 - 3 =
    // -2. The division must stay an integer one, or the rows would slant. Two anchors differ by at
    // least one unit on some axis, so a hand at the wrong anchor cannot pass the 0.02 tolerance of
    // ExpectNear.
    anchor = s.Point(name, {static_cast<float>(i % 5) - 2, static_cast<float>(i / 5) - 3});
  }
  Vec2 At(const eng::Ref<eng::GameObject>& anchor) const { return anchor->GetTransform().Position().xy(); }
  // Null once the hint has been dismissed. HandAt dereferences it unchecked, so a test must know
  // that a hand is showing before it asks for its position.
  eng::GameObject* Hand() const { return root->hand.Get(); }
  Vec2 HandAt() const { return Hand()->GetTransform().Position().xy(); }
  // Runs frames, the last one shortened, until the game clock is exactly T.
  void RunExactlyUntil(double t) {
    while (s.Now() < t - 1e-9) s.engine.Step(1, std::min(1.0 / 60.0, t - s.Now()));
  }
  // The spot lies to the right of the anchor grid, whose columns run from x = -2 to 2, so the
  // press dismisses the hint without landing on an anchor.
  void Press() {
    s.Down({3.5f, -5});
    s.Up({3.5f, -5});
  }

  LevelPlay& s;
  game::SingleLevelController* root = nullptr;
};

// The tolerance holds for each axis separately and leaves room for the little a hand moves between
// the sampled moment and the exact one.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.02) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.02) << what;
}

using HintTest = testing_support::GameTest;

// Follows isHinting through two hints on one root: false while a press is still ignored, true once
// the first second is over, and not reset by the stop. That leftover true is the state in which
// the second hint meets its first press.
TEST_F(HintTest, APressInTheFirstSecondDoesNotStopTheHintAndALaterOneDoes) {
  LevelPlay s;
  HintLevel h(s, HintType::MoveWithTwoPoints);
  const double shown = s.Now();
  h.root->ShowHint();
  s.RunUntil(shown + 0.5);
  h.Press();
  ASSERT_NE(h.Hand(), nullptr) << "not dismissable yet";
  EXPECT_FALSE(h.root->isHinting);
  s.RunUntil(shown + 1.2);
  EXPECT_TRUE(h.root->isHinting);
  h.Press();
  EXPECT_EQ(h.Hand(), nullptr) << "the press after the first second stops it";
  // The two-point cycle lasts 2 s, so restarts due at 2 s and 4 s have both passed by now. A
  // repeat that survived the stop would have brought a hand back.
  s.RunUntil(shown + 4.5);
  EXPECT_EQ(h.Hand(), nullptr) << "no cycle repeats after the stop";
  EXPECT_TRUE(h.root->isHinting) << "stays true";

  // A hint bought again in the same visit goes at the very first press.
  h.root->ShowHint();
  s.engine.Step();
  ASSERT_NE(h.Hand(), nullptr);
  h.Press();
  EXPECT_EQ(h.Hand(), nullptr);
}

TEST_F(HintTest, EachAnimatedTypeStartsAtItsAnchorAndMovesAlongItsPath) {
  struct Case {
    HintType type;
    double at;  // seconds after ShowHint
    // A function rather than a point, because the anchors exist only after the loop has built this
    // case's own HintLevel.
    std::function<Vec2(const HintLevel&)> expected;
  };
  auto mid = [](Vec2 a, Vec2 b) { return (a + b) * 0.5f; };
  // Most times fall halfway through a leg, where both the path and the timing show.
  // MoveWithSixPoints takes 6 s for four legs of 1.5 s, so 5.25 s is the middle of the last one,
  // from 4.5 to 6. Scratch is at -2 after 0.2 s and at +2 after 0.6 s, so at 0.8 s it crosses 0 on
  // its way back.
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
    // A new stage for each case, because isHinting stays true after a hint and an earlier hand
    // would still be under the level root.
    LevelPlay s;
    HintLevel h(s, c.type);
    const double shown = s.Now();
    h.root->ShowHint();
    ASSERT_NE(h.Hand(), nullptr);
    EXPECT_EQ(h.Hand()->Name(), "PointingHand");
    EXPECT_EQ(h.Hand()->Parent(), s.level) << "hint objects live under the level root";
    s.RunUntil(shown + c.at);
    ExpectNear(h.HandAt(), c.expected(h), eng::EnumNames<HintType>::names[static_cast<int>(c.type)] +
                                              std::string(" at ") + std::to_string(c.at) + " s");
  }
}

TEST_F(HintTest, ThreePointCyclesEndWhereTheNextBeginsWithANewHand) {
  LevelPlay s;
  HintLevel h(s, HintType::MoveWithThreePoints);
  const double shown = s.Now();
  h.root->ShowHint();
  // Held as a Ref, not a raw pointer: it turns false when the object is destroyed, which is how
  // the end of the cycle is noticed below.
  eng::Ref<eng::GameObject> first = h.root->hand;
  ExpectNear(h.HandAt(), h.At(h.root->Diem_1_3), "starts at the first point");
  s.RunUntil(shown + 2.0);
  ExpectNear(h.HandAt(), h.At(h.root->Diem_2_3), "jumps to the second point at 2 s");
  s.RunUntil(shown + 4.0);
  EXPECT_FALSE(first) << "the next cycle removes the old hand";
  ASSERT_NE(h.Hand(), nullptr);
  ExpectNear(h.HandAt(), h.At(h.root->Diem_1_3), "and starts a new one at the first point");
}

TEST_F(HintTest, TiltsForeshortenTheHand) {
  LevelPlay s;
  HintLevel h(s, HintType::TapAndDrag);
  const double shown = s.Now();
  h.root->ShowHint();
  s.RunUntil(shown + 0.5);
  // The tilt shows as a shorter hand: at 50 degrees the height is cos 50°, about 0.64 of the full
  // one. Half a second later the hand is upright again and its scale is back to 1.
  EXPECT_NEAR(h.Hand()->GetTransform().LocalScale().y, std::cos(50 * eng::kDegToRad), 1e-3);
  s.RunUntil(shown + 1.0);
  EXPECT_NEAR(h.Hand()->GetTransform().LocalScale().y, 1, 1e-3);
}

TEST_F(HintTest, ZoomInMirrorsASecondHandThatAStopOnlyHides) {
  LevelPlay s;
  HintLevel h(s, HintType::ZoomIn);
  const double shown = s.Now();
  h.root->ShowHint();
  // Kept separately because the two hands end differently: a stop clears hand, while hand_1 lives
  // on as an inactive object. A valid hand_1 therefore does not mean that a hint is showing; its
  // active state has to be looked at too.
  eng::Ref<eng::GameObject> second = h.root->hand_1;
  ASSERT_TRUE(second);
  EXPECT_FLOAT_EQ(second->GetTransform().LocalScale().x, -1) << "mirrored";
  s.RunUntil(shown + 0.5);
  EXPECT_NEAR(h.Hand()->GetTransform().LocalScale().y, 0.7f, 1e-3);
  EXPECT_NEAR(second->GetTransform().LocalScale().y, 0.7f, 1e-3);
  // The spread runs from 0.5 s to 1.5 s, 3 units for each hand in opposite directions. This moment
  // is past the first second, so the press below counts, and before the cycle starts again at 2 s.
  s.RunUntil(shown + 1.5);
  ExpectNear(second->GetTransform().Position().xy(), h.At(h.root->DiemDeZoom_2) - Vec2{3, 0}, "spread apart");
  h.Press();
  EXPECT_EQ(h.Hand(), nullptr);
  ASSERT_TRUE(second) << "hand_1 stays in the scene";
  EXPECT_FALSE(second->ActiveSelf()) << "but hidden";
}

TEST_F(HintTest, StillHintsShowPressingHandsOrPhoneIconsThatDoNotMove) {
  struct Case {
    HintType type;
    const char* hand;
    const char* hand_1;  // nullptr: none
  };
  for (const Case c : {Case{HintType::Tap, "PressingHand", nullptr}, Case{HintType::PressTwoPoints, "PressingHand", "PressingHand"},
                       Case{HintType::Icon_Rotation, "PhoneRotation", nullptr},
                       Case{HintType::Icon_Rotation_horizontally, "PhoneRotationHorizontally", nullptr},
                       Case{HintType::Icon_Shake, "PhoneShake", nullptr}}) {
    LevelPlay s;
    HintLevel h(s, c.type);
    h.root->ShowHint();
    ASSERT_NE(h.Hand(), nullptr);
    EXPECT_EQ(h.Hand()->Name(), c.hand);
    // No second hand and a null entry both become an empty name, so a second hand that appears
    // where none belongs fails as well as one that is missing.
    EXPECT_EQ(h.root->hand_1 ? h.root->hand_1->Name() : "", c.hand_1 ? c.hand_1 : "");
    const Vec2 start = h.HandAt();
    // The phone icons stand at the IconPoint that HintLevel places at (0, 4); the two values must
    // change together.
    const Vec2 expected = c.type == HintType::Tap              ? h.At(h.root->DiemTap)
                          : c.type == HintType::PressTwoPoints ? h.At(h.root->DiemNhan_1)
                                                               : Vec2{0, 4};
    ExpectNear(start, expected, c.hand);
    eng::Ref<eng::GameObject> shown = h.root->hand;
    s.RunFor(5);
    EXPECT_EQ(h.Hand(), shown.Get()) << c.hand << ": no cycle replaces it";
    ExpectNear(h.HandAt(), start, std::string(c.hand) + " does not move");
  }
}

TEST_F(HintTest, MoveAndShakeEndsEachCycleWithThePhoneIcon) {
  LevelPlay s;
  HintLevel h(s, HintType::MoveAndShake);
  const double shown = s.Now();
  h.root->ShowHint();
  // The two drags take 2 s and 1 s, so at 3.2 s the icon has just replaced the hand. It stays
  // until the cycle starts again at 5 s.
  s.RunUntil(shown + 3.2);
  ASSERT_NE(h.Hand(), nullptr);
  EXPECT_EQ(h.Hand()->Name(), "PhoneShake");
  ExpectNear(h.HandAt(), {0, 4}, "at the icon point");
  s.RunUntil(shown + 5.1);
  EXPECT_EQ(h.Hand()->Name(), "PointingHand") << "the next cycle brings the hand back";
}

TEST_F(HintTest, TheTwoPointHintShowsItsObject) {
  LevelPlay s;
  HintLevel h(s, HintType::MoveWithTwoPoints);
  eng::GameObject* arrow = s.Point("Arrow", {0, 0});
  // Switched off first, so that only ShowHint can be what makes it visible.
  arrow->SetActive(false);
  h.root->Object1 = arrow;
  h.root->ShowHint();
  EXPECT_TRUE(arrow->ActiveSelf());
  s.RunFor(1.5);
  h.Press();
  EXPECT_TRUE(arrow->ActiveSelf()) << "stays visible after the stop";
}

// Every hint type as the game's design gives it: how often its cycle starts again, what it shows
// and where, and where the shown object is when a cycle ends.
struct HintRow {
  HintType type;
  double period;                 // 0: shown once and left still
  const char* shown;             // the hint object's template
  // A pointer to a member, not to an object: the table is built once, and each test applies it to
  // the anchors of its own level root.
  game::HintAnchor start;        // nullptr: see startsAtIcon, else the world origin
  game::HintAnchor end;          // nullptr: see endsAtIcon, else the world origin
  Vec2 endOffset{};              // from the end anchor
  bool startsAtIcon = false;     // the stage's point for phone icons
  bool endsAtIcon = false;
  const char* endShown = nullptr;  // when the cycle ends with another object than it began with
};

// GoogleTest finds this by the argument's type, so it must stay in HintRow's namespace. Without it
// a failing row would be printed as raw bytes.
void PrintTo(const HintRow& row, std::ostream* os) { *os << eng::EnumNames<HintType>::names[static_cast<int>(row.type)]; }

using A = game::HintAnchors;
// Rows stand in the order of the enumerators, which EveryTypeHasARow checks, so a new type needs
// its row at the matching place. The end offsets are the sums of the shakes: Scratch goes -2, +2,
// -2, +2, -2, +2 and ends at x = 2; MoveAndMove swings between -1 and +1 and ends at +1.
const HintRow kHintRows[] = {
    {HintType::MoveWithTwoPoints, 2, "PointingHand", &A::DiemDau, &A::DiemDich},
    {HintType::MoveWithThreePoints, 4, "PointingHand", &A::Diem_1_3, &A::DiemDich_3},
    {HintType::MoveWithFourPoints, 6, "PointingHand", &A::Diem_1_4, &A::DiemDich_4},
    {HintType::MoveWithFourPoints_2, 3, "PointingHand", &A::Diem_1_4, &A::DiemDich_4},
    {HintType::MoveWithFivePoints, 4.5, "PointingHand", &A::Diem_1_5, &A::Diem_4_5},
    {HintType::MoveWithSixPoints, 6, "PointingHand", &A::Diem_1_6, &A::Diem_5_6},
    {HintType::MoveWithSixPoints_2, 7.5, "PointingHand", &A::Diem_1_6, &A::DiemDich_6},
    // The shake after the move: -1, then +2, -2, +2, -2, +2.
    {HintType::MoveAndMove, 2.6, "PointingHand", &A::DiemDau_Move, &A::DiemDich_Move, {1, 0}},
    {HintType::Tap, 0, "PressingHand", &A::DiemTap, &A::DiemTap},
    {HintType::TapAndMove, 4, "PointingHand", nullptr, &A::DiemTap_2},
    {HintType::PressTwoPoints, 0, "PressingHand", &A::DiemNhan_1, &A::DiemNhan_1},
    {HintType::Icon_Rotation, 0, "PhoneRotation", nullptr, nullptr, {}, true, true},
    {HintType::Icon_Shake, 0, "PhoneShake", nullptr, nullptr, {}, true, true},
    {HintType::TapAndDrag, 3, "PointingHand", &A::DiemTapDau, &A::DiemDragDich},
    {HintType::MoveAndShake, 5, "PointingHand", &A::DiemDiChuyen_1, nullptr, {}, false, true, "PhoneShake"},
    // The rub: -2, then +4, -4, +4, -4, +4.
    {HintType::Scratch, 2.2, "PointingHand", nullptr, nullptr, {2, 0}},
    {HintType::Icon_Rotation_horizontally, 0, "PhoneRotationHorizontally", nullptr, nullptr, {}, true, true},
    {HintType::ZoomIn, 2, "PointingHand", &A::DiemDeZoom_1, &A::DiemDeZoom_1, {3, 0}},
};

class HintTable : public testing_support::GameTestWithParam<HintRow> {
 protected:
  Vec2 Point(const HintLevel& h, game::HintAnchor anchor, bool icon) const {
    // The icon flag wins over the anchor, and a null anchor without the flag means the world
    // origin, where TapAndMove and Scratch begin.
    if (icon) return h.At(s.hand->PointForHint);
    return anchor ? h.At(h.root->*anchor) : Vec2{};
  }

  // Part of the fixture, which GoogleTest builds anew for each row, so no row sees the hint of
  // another.
  LevelPlay s;
};

TEST_P(HintTable, StartPointEndPointAndPeriod) {
  const HintRow& row = GetParam();
  HintLevel h(s, row.type);
  const double shown = s.Now();
  h.root->ShowHint();
  ASSERT_NE(h.Hand(), nullptr);
  EXPECT_EQ(h.Hand()->Name(), row.shown);
  const Vec2 start = Point(h, row.start, row.startsAtIcon);
  ExpectNear(h.HandAt(), start, "at the start");
  const eng::Ref<eng::GameObject> first = h.root->hand;

  if (row.period == 0) {
    // Longer than the longest period in the table, 7.5 s, so a still hint that wrongly repeated
    // would have been replaced by now.
    h.RunExactlyUntil(shown + 10);
    EXPECT_EQ(h.Hand(), first.Get()) << "no cycle replaces it";
    ExpectNear(h.HandAt(), start, "still where it was shown");
    return;
  }
  // For a period of 2 s these are 1.9995 s and 2.0005 s. A whole frame of about 16.7 ms would step
  // over this 1 ms window, hence RunExactlyUntil with its shortened last frame. Even the rub, at
  // 10 units per second, moves only 0.005 units in half a millisecond, well within the tolerance.
  const double justBefore = shown + row.period - 0.0005, justAfter = shown + row.period + 0.0005;
  h.RunExactlyUntil(justBefore);
  ASSERT_NE(h.Hand(), nullptr);
  // MoveAndShake has already swapped its hand for the phone icon here, so the object is compared
  // by name; the other types must still show the very object they began with.
  if (row.endShown)
    EXPECT_EQ(h.Hand()->Name(), row.endShown);
  else
    EXPECT_EQ(h.Hand(), first.Get()) << "the first cycle is still running";
  ExpectNear(h.HandAt(), Point(h, row.end, row.endsAtIcon) + row.endOffset, "at the end of the cycle");

  h.RunExactlyUntil(justAfter);
  EXPECT_FALSE(first) << "the next cycle removes the first hand";
  ASSERT_NE(h.Hand(), nullptr);
  EXPECT_EQ(h.Hand()->Name(), row.shown);
  ExpectNear(h.HandAt(), start, "the next cycle begins at the start");
}

INSTANTIATE_TEST_SUITE_P(EveryType, HintTable, ::testing::ValuesIn(kHintRows),
                         [](const ::testing::TestParamInfo<HintRow>& tested) {
                           // Test names must be unique and made of letters, digits and
                           // underscores; enumerator names are, as long as each type has one row.
                           return std::string(eng::EnumNames<HintType>::names[static_cast<int>(tested.param.type)]);
                         });

using HintTableRows = testing_support::GameTest;

TEST_F(HintTableRows, EveryTypeHasARow) {
  ASSERT_EQ(std::size(kHintRows), eng::EnumNames<HintType>::names.size());
  // With the sizes equal, a row i of type i for every i proves that no type is missing or listed
  // twice. It also shows that the values run from 0 without gaps, which the lookups of names by
  // enumerator value rely on.
  for (size_t i = 0; i < std::size(kHintRows); ++i) EXPECT_EQ(static_cast<size_t>(kHintRows[i].type), i);
}

}  // namespace
