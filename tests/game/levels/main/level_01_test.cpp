// Level 1, the tutorial, played through injected pointer events on its real template: the star to
// the sky, the face onto the star, the tap; the hands that show each step; the face tried first.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_01.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using testing_support::LevelPlay;
using testing_support::Placed;
using testing_support::kLift;
using game::GameManager_Lv1;

// Checks each axis by itself, so the tolerance is a square and not a circle: with 0.3, a point off
// by 0.3 on both axes passes although it is about 0.42 away.
void ExpectNear(Vec2 actual, Vec2 expected, float tolerance, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// Reads the script's hand afresh at each call, because a new pass puts another object there. The
// hand must exist, so the tests assert it before calling.
Vec2 HandAt(const GameManager_Lv1& script) { return script.hand->GetTransform().Position().xy(); }

using Level1Test = testing_support::GameTest;

// Follows one run through both hint steps, so the order of the gestures and waits matters: each
// block starts from the state the one before it left.
TEST_F(Level1Test, TheTutorialHandShowsTheStarThenTheFaceAndStaysAwayOnceTheFaceIsTaken) {
  LevelPlay s{Placed{1}};
  auto* script = s.Script<GameManager_Lv1>();
  ASSERT_NE(script, nullptr);
  const Vec2 star = s.At("Star"), sky = s.At("DiemDich"), face = s.At("Smile");

  ASSERT_TRUE(script->hand);
  EXPECT_EQ(script->hand->Parent(), s.level) << "the hand belongs to the level";
  // Caught in mid-pass: the hand has to be more than 0.5 above the star and still more than 0.5
  // below the sky point.
  s.RunFor(0.7);
  EXPECT_GT(HandAt(*script).y, star.y + 0.5f) << "on its way up to the sky";
  EXPECT_LT(HandAt(*script).y, sky.y - 0.5f);
  // Keeps hold of the first pass's hand. The reference turns false when its object is destroyed,
  // which tells a replaced hand from one that was merely moved back.
  const eng::Ref<eng::GameObject> first = script->hand;
  s.RunFor(1.0);
  EXPECT_FALSE(first) << "each pass replaces the hand";
  ASSERT_TRUE(script->hand);
  EXPECT_LT(HandAt(*script).y, star.y + 1.5f) << "a new pass starts at the star again";

  // The star is pressed and carried to a point away from the sky and stays held, so the first
  // step's hints end while the second step may not begin yet.
  s.Hold(star, {0, -2});
  EXPECT_TRUE(script->hintStep1IsDone);
  EXPECT_FALSE(script->hand->ActiveSelf()) << "hidden while the star is held";
  // Two seconds is longer than the star pass seen above, so a further pass would have destroyed or
  // replaced this hand by the check.
  const eng::Ref<eng::GameObject> hidden = script->hand;
  s.RunFor(2);
  EXPECT_TRUE(hidden && script->hand == hidden) << "no more star passes";
  EXPECT_FALSE(script->hintingStep2) << "the second step waits for the star to be let go";

  // Letting go of the star is what starts the second step; the flag is already set when Up
  // returns, but the hand is not there until a frame later.
  s.Move(sky);
  s.Up(sky);
  EXPECT_TRUE(script->hintingStep2);
  s.engine.Step();  // the first pass is called with the next frame
  ASSERT_TRUE(script->hand);
  EXPECT_TRUE(script->hand->ActiveSelf());
  ExpectNear(HandAt(*script), face, 0.3f, "the second step starts at the face");
  // Late in the pass, the hand must be within 0.4 of the star on each axis. The star's position is
  // read again because it was carried to the sky.
  s.RunFor(1.45);
  ExpectNear(HandAt(*script), s.At("Star"), 0.4f, "and ends on the star");

  // A finger at (2.5, -1.5) carries the face kLift higher, which is why the face is later expected
  // at y = -1.5 + kLift.
  s.Hold(face, {2.5f, -1.5f});
  EXPECT_TRUE(script->stopHintStep2);
  EXPECT_FALSE(script->hand->ActiveSelf());
  s.Up({2.5f, -1.5f});
  // Long enough for another pass of the second step to show itself if the hints had not been
  // stopped.
  s.RunFor(3);
  ExpectNear(s.At("Smile"), {2.5f, -1.5f + kLift}, 0.01f, "a face dropped away from the star stays there");
  EXPECT_FALSE(script->hand->ActiveSelf()) << "the second step's hand does not come back";
  EXPECT_FALSE(s.Passed());
}

TEST_F(Level1Test, TheFaceDraggedBeforeTheStarNeitherSticksNorWins) {
  LevelPlay s{Placed{1}};
  auto* script = s.Script<GameManager_Lv1>();
  eng::GameObject* smile = s.Find("Smile");
  const Vec2 pos = s.At("Star/Pos");

  // The dragged face rides kLift above the finger, so the finger aims that much below the place to
  // bring the face exactly onto it. Distance is thus ruled out as the reason it does not stick.
  s.DragAndDrop(s.At("Smile"), pos - Vec2{0, kLift});
  ExpectNear(s.At("Smile"), pos, 0.01f, "the face lies right on its place");
  s.RunFor(0.5);
  EXPECT_FALSE(script->m_dr->Iscompleted());
  EXPECT_NE(smile->Parent(), s.Find("Star"));
  EXPECT_FALSE(script->hintingStep2) << "the hints are still on the star";

  // The tap lands on the face where it lies over the star, and the wait leaves time for a late win
  // to show up.
  s.Tap(pos);
  s.RunFor(3);
  EXPECT_FALSE(script->m_isWin);
  EXPECT_FALSE(s.Passed()) << "a tap before the face is placed does nothing";
}

// Goes through the whole solution: raise the star, snap the face on, let go, tap. Each stage is
// checked before the next, since a win that came too early would also satisfy the last checks.
TEST_F(Level1Test, TheFacePlacedOnTheRaisedStarTakesTheTapAndTheStarIsFound) {
  LevelPlay s{Placed{1}};
  auto* script = s.Script<GameManager_Lv1>();
  eng::GameObject* star = s.Find("Star");
  eng::GameObject* smile = s.Find("Smile");
  EXPECT_EQ(s.GoalPicture(), "lv1_star_smile");

  s.DragAndDrop(s.At("Star"), s.At("DiemDich"));
  s.RunFor(0.3);
  // Pos is a child of the star and moves with it, so it is read only after the star has been
  // dropped and given time to rest.
  const Vec2 pos = s.At("Star/Pos");
  // Held and not dropped, to show that the snap does not wait for the finger to lift.
  s.Hold(s.At("Smile"), pos - Vec2{0, kLift});
  ASSERT_TRUE(script->m_dr->Iscompleted()) << "snapped while still held";
  auto faceAt = [smile] { return smile->GetTransform().Position().xy(); };
  ExpectNear(faceAt(), pos, 1e-4f, "exactly on its place");
  EXPECT_EQ(smile->Parent(), star);
  // The face's collider is widened to take taps for the whole star, and both drags are off so that
  // the finished pair cannot be pulled apart.
  EXPECT_FLOAT_EQ(smile->GetComponent<eng::CircleCollider>()->radius, GameManager_Lv1::kPlacedTapRadius);
  EXPECT_FALSE(script->m_dr->Enabled());
  EXPECT_FALSE(script->Star_dr->Enabled());
  ASSERT_TRUE(script->hand);
  EXPECT_EQ(script->hand->Name(), "HandPress") << "a pressing hand asks for the tap";
  ExpectNear(HandAt(*script), star->GetTransform().Position().xy(), 1e-3f, "on the star");

  // Lifts the finger just where it was held, so this is a plain release of the drag that must not
  // count as the winning tap.
  s.Up(pos - Vec2{0, kLift});
  s.RunFor(0.5);
  EXPECT_FALSE(s.Passed()) << "letting go of the face is not the tap";
  // The point is about 1.26 from the star's centre (1.2 across, 0.4 up), so the tap tests the
  // widened radius and not only the middle of the face.
  s.Tap(star->GetTransform().Position().xy() + Vec2{1.2f, 0.4f});
  ASSERT_TRUE(script->m_isWin) << "a tap on a point of the star is taken by the face";
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(star));
  EXPECT_FALSE(script->hand->ActiveSelf());
  // The win is handed over some time after the level counts as passed, so the frames in between
  // have to run.
  s.RunFor(2.6);
  EXPECT_TRUE(s.targets->WinHandedOver());
}

TEST_F(Level1Test, TheHintsTwoGesturesPlaceTheFace) {
  LevelPlay s{Placed{1}};
  const auto* hint = s.level->GetComponent<game::SingleLevelController>();
  // The four anchors used below are read as two strokes, which holds only for this hint type.
  ASSERT_EQ(hint->hintType, game::HintType::MoveWithFourPoints_2);
  auto at = [](const eng::Ref<eng::GameObject>& anchor) { return anchor->GetTransform().Position().xy(); };
  // First stroke from the first anchor to the second, then another from the third to the last; the
  // face ends on its place only if the anchors agree with the level's layout and the drag lift.
  s.DragAndDrop(at(hint->Diem_1_4), at(hint->Diem_2_4));
  s.DragAndDrop(at(hint->Diem_3_4), at(hint->DiemDich_4));
  EXPECT_TRUE(s.Script<GameManager_Lv1>()->m_dr->Iscompleted());
}

TEST_F(Level1Test, AMissingPlaceOrFaceIsLoggedAndTheLevelStops) {
  // The messages are matched letter for letter, so the spelling here has to stay equal to the name
  // the script logs.
  const std::pair<const char*, const char*> cases[] = {{"Star/Pos", "Pos not found"}, {"Smile", "Smile tranform not found"}};
  for (const auto& [path, message] : cases) {
    SCOPED_TRACE(path);
    LevelPlay s{Placed{1}};
    auto* script = s.Script<GameManager_Lv1>();
    s.engine->Destroy(s.Find(path));
    eng::log::Capture log;
    // Holding the star would normally set hintStep1IsDone, as the first test shows. That it stays
    // false means the reference check ended the frame before the hint code ran.
    s.Hold(s.At("Star"), {0, 0});
    EXPECT_TRUE(log.Contains(message));
    EXPECT_FALSE(script->hintStep1IsDone) << "nothing else happens";
  }
}

// The face snaps onto its place from 0.5 away, the design's distance, and not from further.
TEST_F(Level1Test, TheFaceSnapsJustInsideHalfAUnitOfItsPlaceAndNotJustOutside) {
  // One gap on each side of the 0.5 limit: 0.45 must snap, 0.55 must not.
  for (const float gap : {0.45f, 0.55f}) {
    SCOPED_TRACE(gap);
    LevelPlay s{Placed{1}};
    auto* script = s.Script<GameManager_Lv1>();
    eng::GameObject* smile = s.Find("Smile");
    // The star has to be touched first, or the face would not stick at either distance.
    s.Tap(s.At("Star"));  // touched, where it lies
    const Vec2 pos = s.At("Star/Pos");
    // The lift cancels the -kLift, so the face ends at pos + (gap, 0), exactly gap away from its
    // place.
    s.HoldComingFrom({1, 0}, s.At("Smile"), pos + Vec2{gap, -kLift});
    EXPECT_EQ(script->m_dr->Iscompleted(), gap < 0.5f);
    if (!script->m_dr->Iscompleted()) {
      // Confirms that the miss was measured at 0.55 and not at some larger distance caused by the
      // drag itself.
      EXPECT_NEAR((smile->GetTransform().Position().xy() - pos).Length(), gap, 1e-3);
    }
  }
}

}  // namespace
