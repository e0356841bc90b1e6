// Special level 2 played through injected pointer events on its real template: the fake beard
// pulled 1.0 off its place and the bucket brought within 2.3 of the man in uniform, in either
// order, unmask the prisoner once the beard has faded and his splash has played; the crowbar
// brought within 2.0 of the mattress uncovers the policeman under it; the basin's water runs and
// stops one change at a time.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider.h"
#include "game/levels/framework/drag.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/special/special_02.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameControllerSpecial_Lv2;
using game::HintType;
using testing_support::LevelPlay;
using testing_support::PlacedAt;

// Plays the level with drags and taps whose end points are set by a distance, so a test can stop
// just inside or just outside a target's reach. Two separate lines of events are driven: beard and
// bucket lead to the prisoner, crowbar and mattress to the policeman, and tapping both men wins.
// Much of this depends on time, since fades, the splash and the water have to finish, so the tests
// step the clock to either side of each end and read the script's flags there.
class Special2Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameControllerSpecial_Lv2>();
    ASSERT_NE(script, nullptr);
  }

  bool ColliderOn(const std::string& path) const {
    auto* c = s.Find(path)->GetComponent<eng::Collider>();
    return c && c->Enabled();
  }
  // Pulls the beard DISTANCE straight left of its place.
  void PullTheBeard(float distance = 1.6f) {
    const Vec2 at = s.At("BoRau");
    s.DragAndDrop(at, at + Vec2{-distance, 0});
  }
  // Carries the bucket in from below, dropping it DISTANCE short of the man.
  void ThrowTheBucket(float distance = 0) {
    const Vec2 man = s.At("CanhSatGia");
    // Stops 3.5 to the left at the man's own height, so the last stretch is level and the distance
    // left at its end is exactly the one asked for.
    s.Hold(s.At("XoNuoc"), man + Vec2{-3.5f, 0});
    s.MoveTo(man + Vec2{-3.5f, 0}, man + Vec2{-distance, 0});
    s.Up(man + Vec2{-distance, 0});
  }
  void UnmaskThePrisoner() {
    PullTheBeard();
    ThrowTheBucket();
    // The fade began with the pull, before the bucket was thrown; this wait is long enough for
    // both the fade and the splash to end.
    s.RunFor(GameControllerSpecial_Lv2::kBeardFadeTime + 0.1);
  }
  void LeverTheMattress(float distance = 0) {
    const Vec2 mattress = s.At("Dem");
    // Same approach as with the bucket: level from 3.5 to the left, ending the given distance
    // short of the mattress.
    s.Hold(s.At("XaCay"), mattress + Vec2{-3.5f, 0});
    s.MoveTo(mattress + Vec2{-3.5f, 0}, mattress + Vec2{-distance, 0});
    s.Up(mattress + Vec2{-distance, 0});
  }
  std::string ManPlays() const { return script->PoliceAnim->CurrentAnimationName(); }

  LevelPlay s{PlacedAt{"Special/Level_2"}};
  GameControllerSpecial_Lv2* script = nullptr;
};

TEST_F(Special2Test, UnmaskingThePrisonerAndUncoveringThePolicemanWinTheLevel) {
  PullTheBeard();
  ASSERT_TRUE(script->boRauDaGo);
  // With its drag switched off the beard cannot be pulled a second time.
  EXPECT_FALSE(s.Find("BoRau")->GetComponent<game::Drag>()->Enabled());
  ThrowTheBucket();
  ASSERT_TRUE(script->xoNuocDaDo);
  EXPECT_FALSE(s.Find("XoNuoc")->ActiveSelf()) << "the bucket is tipped over him";
  EXPECT_TRUE(s.Find("XoNuocDo")->ActiveSelf());
  EXPECT_EQ(ManPlays(), "After1");
  s.RunFor(GameControllerSpecial_Lv2::kBeardFadeTime + 0.1);
  ASSERT_TRUE(script->tuNhanIsAppear);
  EXPECT_TRUE(s.Find("TuNhan")->ActiveSelf());
  EXPECT_EQ(ManPlays(), "After2");
  s.Tap(s.At("TuNhan"));
  EXPECT_TRUE(script->tuNhanIsFound);
  s.engine.Step();
  EXPECT_EQ(s.Root()->hintType, HintType::TapAndDrag) << "the hint moves on to the crowbar";

  EXPECT_FALSE(ColliderOn("CanhSatBiTroi"));
  LeverTheMattress();
  ASSERT_TRUE(script->canhSatIsAppear);
  EXPECT_FALSE(s.Find("XaCay")->ActiveSelf());
  EXPECT_TRUE(s.Find("XaCay_1")->ActiveSelf());
  // The checks at 1.4 s and 1.6 s enclose the end of the fade. The policeman's collider is turned
  // on there, not when the crowbar is used.
  s.RunFor(1.4);
  EXPECT_FALSE(ColliderOn("CanhSatBiTroi")) << "the mattress is still fading";
  s.RunFor(0.2);
  ASSERT_TRUE(ColliderOn("CanhSatBiTroi"));
  s.Tap(s.At("CanhSatBiTroi"));
  EXPECT_TRUE(script->canhSatIsFound);
  EXPECT_TRUE(script->isWin);
  s.RunFor(3.5);
  EXPECT_TRUE(s.stage->IsOver);
  // One sound for each man found; the beard, bucket and crowbar add none.
  EXPECT_EQ(s.sfx.Count("found"), 2);
}

// The prisoner shows only when both have happened: the beard faded 1.5 s after it was pulled and
// the splash played to its end, whichever came first.
TEST_F(Special2Test, TheBucketFirstThenTheBeardAlsoUnmasksHimOnceTheBeardHasFaded) {
  ThrowTheBucket();
  // Lets the splash end first, so from here on the beard's fade is all that is awaited. The checks
  // then fall 0.1 s before and 0.1 s after that fade ends.
  s.RunFor(2);
  EXPECT_TRUE(script->lanDaIsDone);
  EXPECT_FALSE(script->tuNhanIsAppear) << "the beard is still on";
  PullTheBeard();
  s.RunFor(GameControllerSpecial_Lv2::kBeardFadeTime - 0.1);
  EXPECT_FALSE(script->tuNhanIsAppear);
  s.RunFor(0.2);
  EXPECT_TRUE(script->tuNhanIsAppear);
}

TEST_F(Special2Test, TheBeardFirstWaitsForTheSplashToEnd) {
  PullTheBeard();
  // The opposite order: the fade is over before the bucket is thrown, so the splash alone decides.
  // It is still playing after 0.6 s and has ended by 1.6 s.
  s.RunFor(GameControllerSpecial_Lv2::kBeardFadeTime + 0.2);
  EXPECT_TRUE(script->boRauIsDone);
  EXPECT_FALSE(script->tuNhanIsAppear) << "he is still dry";
  ThrowTheBucket();
  s.RunFor(0.6);
  EXPECT_FALSE(script->tuNhanIsAppear) << "the splash is still playing";
  s.RunFor(1);
  EXPECT_TRUE(script->tuNhanIsAppear);
}

// How far a drag ends from the point its reach is measured from, and whether that should be near
// or far enough. Shared by the three suites below.
struct ReachCase {
  float distance;
  bool reached;
};
// Names a case by its outcome, so each suite can hold one case of each kind.
std::string ReachName(const ::testing::TestParamInfo<ReachCase>& p) { return p.param.reached ? "JustInside" : "JustOutside"; }

class Special2Beard : public Special2Test, public ::testing::WithParamInterface<ReachCase> {};
TEST_P(Special2Beard, TheBeardComesOffOnlyOnceAUnitFromItsPlace) {
  PullTheBeard(GetParam().distance);
  EXPECT_EQ(script->boRauDaGo, GetParam().reached) << GetParam().distance;
}
// The beard works the other way round from the tools: it needs a distance above 1.0 to come off,
// so 0.9 fails and 1.1 succeeds.
INSTANTIATE_TEST_SUITE_P(Distance, Special2Beard, ::testing::Values(ReachCase{0.9f, false}, ReachCase{1.1f, true}), ReachName);

class Special2Bucket : public Special2Test, public ::testing::WithParamInterface<ReachCase> {};
TEST_P(Special2Bucket, TheBucketIsThrownWithinItsReachOfTheMan) {
  ThrowTheBucket(GetParam().distance);
  EXPECT_EQ(script->xoNuocDaDo, GetParam().reached) << GetParam().distance;
  // A throw that falls short must leave the bucket in the scene, ready for another try.
  EXPECT_EQ(s.Find("XoNuoc")->ActiveSelf(), !GetParam().reached);
}
// Either side of the 2.3 reach: 2.4 stops short and 2.2 tips the bucket.
INSTANTIATE_TEST_SUITE_P(Distance, Special2Bucket, ::testing::Values(ReachCase{2.4f, false}, ReachCase{2.2f, true}), ReachName);

class Special2Crowbar : public Special2Test, public ::testing::WithParamInterface<ReachCase> {};
TEST_P(Special2Crowbar, TheCrowbarLeversTheMattressWithinItsReach) {
  LeverTheMattress(GetParam().distance);
  EXPECT_EQ(script->canhSatIsAppear, GetParam().reached) << GetParam().distance;
  // Waits out the fade in both cases, so a collider that is still off means the crowbar missed and
  // not that the mattress is still fading.
  s.RunFor(GameControllerSpecial_Lv2::kMattressFadeTime + 0.1);
  EXPECT_EQ(ColliderOn("CanhSatBiTroi"), GetParam().reached);
}
INSTANTIATE_TEST_SUITE_P(Distance, Special2Crowbar, ::testing::Values(ReachCase{2.1f, false}, ReachCase{1.9f, true}), ReachName);

TEST_F(Special2Test, TheBucketIsThrownOnce) {
  ThrowTheBucket();
  s.RunFor(2);
  EXPECT_FALSE(s.Find("XoNuoc")->ActiveSelf());
  // With the beard still on, the man stays on his splash animation; After2 comes only with the
  // unmasking.
  EXPECT_EQ(ManPlays(), "After1") << "no second splash";
  EXPECT_FALSE(script->tuNhanIsAppear);
}

TEST_F(Special2Test, TheBasinTapRunsAndStopsTheWaterIgnoringTapsWhileItChanges) {
  eng::GameObject* water = s.Find("Nuoc");
  s.Tap(s.At("BonRuaTay"));
  ASSERT_TRUE(script->moVoiNuoc);
  EXPECT_TRUE(water->ActiveSelf());
  s.Tap(s.At("BonRuaTay"));  // within the 0.2 s the water takes to start
  EXPECT_TRUE(script->moVoiNuoc) << "a tap while it changes is ignored";
  // Longer than the 0.2 s change, so the water has reached full size and the next tap counts.
  s.RunFor(0.25);
  EXPECT_NEAR(water->GetTransform().LocalScale().x, 1, 1e-3);
  EXPECT_NEAR(water->GetTransform().LocalScale().y, 1, 1e-3);
  s.Tap(s.At("BonRuaTay"));
  EXPECT_FALSE(script->moVoiNuoc);
  // The flag turns at the tap, but the object must stay active until it has narrowed, or the water
  // would vanish at once.
  EXPECT_TRUE(water->ActiveSelf()) << "it narrows first";
  s.RunFor(0.25);
  EXPECT_FALSE(water->ActiveSelf());
  s.Tap(s.At("BonRuaTay"));
  EXPECT_TRUE(script->moVoiNuoc) << "and runs again";
  EXPECT_EQ(s.sfx.Count("found"), 0);
}

TEST_F(Special2Test, ThePrisonerIsNotThereToTapBeforeHeIsUnmasked) {
  PullTheBeard();
  s.Tap(s.At("TuNhan"));
  EXPECT_FALSE(script->tuNhanIsFound);
  // The beard is already off, so the bucket is the part that was missing. The same tap that did
  // nothing before now finds him.
  UnmaskThePrisoner();
  s.Tap(s.At("TuNhan"));
  EXPECT_TRUE(script->tuNhanIsFound);
  EXPECT_FALSE(script->isWin) << "the policeman is still to find";
}

}  // namespace
