// Level 10 played through injected pointer events on its real template: the short hand turns with
// the finger about the clock's centre; a turn back of 150 degrees or more that comes to rest on
// the heart at ten makes time run back (the cat spins round, the shards fly up) and the pot stands
// on the shelf again; tapping it passes the level. The cat only jumps when tapped.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/physics/collider.h"
#include "engine/platform/haptics.h"
#include "game/levels/main/level_10_cat.h"
#include "game/levels/main/level_10_kim_ngan.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::KimNgan;
using testing_support::LevelPlay;
using testing_support::Visited;

class Level10Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<KimNgan>();
    ASSERT_NE(script, nullptr);
    hand = s.Find("Hand");
    pot = s.Find("Pot");
    cat = s.Find("Cat");
    centre = s.At("Hand");
  }
  // A point on the hand's way round, as a clock face names it (12 at the top).
  Vec2 OClock(float hour, float radius = 1.2f) const {
    const float a = (90 - 30 * hour) * 3.14159265f / 180;
    return centre + Vec2{std::cos(a), std::sin(a)} * radius;
  }
  // A finger goes down at the first hour and turns through the others, still held.
  void Turn(std::initializer_list<float> hours) {
    const float* h = hours.begin();
    Vec2 at = OClock(*h);
    s.Down(at);
    for (++h; h != hours.end(); ++h) {
      s.MoveTo(at, OClock(*h));
      at = OClock(*h);
    }
  }
  // Which hour the short hand points at.
  float HandHour() const { return std::fmod((360 - script->HandAngle()) / 30 + 12, 12.0f); }
  std::string CatPlays() const { return script->AnimCat->CurrentAnimationName(); }
  Vec2 PotTapPoint() const { return pot->GetTransform().Position().xy() + Vec2{0, 1.1f}; }

  LevelPlay s{Visited{10}};
  KimNgan* script = nullptr;
  eng::GameObject* hand = nullptr;
  eng::GameObject* pot = nullptr;
  eng::GameObject* cat = nullptr;
  Vec2 centre;
};

TEST_F(Level10Test, TurningTheHandBackToTheHeartBringsThePotBackAndTappingItPasses) {
  EXPECT_NEAR(HandHour(), 4, 0.01);
  Turn({4, 1, 10});
  EXPECT_NEAR(HandHour(), 10, 0.9) << "the hand stops where it reached the heart";
  EXPECT_TRUE(script->m_isTurnedBack);
  EXPECT_FALSE(script->isDraging);
  EXPECT_FALSE(script->Cat->Enabled());
  EXPECT_EQ(CatPlays(), "After1");
  s.Up(OClock(10));
  EXPECT_FALSE(pot->ActiveSelf()) << "time is still running back";

  s.RunFor(1.3);
  EXPECT_EQ(CatPlays(), "After2");
  ASSERT_TRUE(pot->ActiveSelf());
  EXPECT_FALSE(s.Passed());
  s.Tap(PotTapPoint());
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(pot));
  s.RunFor(0.3);
  s.Tap(PotTapPoint());
  EXPECT_EQ(s.sfx.Count("found"), 1) << "a second tap passes nothing";
}

// The turn back from four to ten goes past twelve, where the angle wraps from 360 to 0: the count
// carries on across it.
TEST_F(Level10Test, ATurnBackAcrossTwelveKeepsCounting) {
  Turn({4, 1});
  EXPECT_NEAR(script->turnedAngle, 90, 1);
  s.MoveTo(OClock(1), OClock(11));
  EXPECT_TRUE(script->m_isSetAngle);
  EXPECT_NEAR(script->turnedAngle, 150, 1);
}

TEST_F(Level10Test, AStepForwardOnTheWayStartsTheCountAgainSoTheHeartIsReachedTooSoon) {
  Turn({4, 1, 12});
  s.MoveTo(OClock(12), OClock(12.5f), 3);  // a little clockwise
  EXPECT_FALSE(script->m_isSetAngle);
  s.MoveTo(OClock(12.5f), OClock(10));
  s.RunFor(0.2);
  EXPECT_NEAR(HandHour(), 10, 0.01) << "on the heart";
  EXPECT_FALSE(script->m_isTurnedBack) << "only 75 degrees since the step forward";
}

TEST_F(Level10Test, NeitherAFullTurnBackThatStopsShortOfTheHeartNorAClockwiseTurnToItCounts) {
  Turn({4, 1, 11});
  s.RunFor(0.2);
  EXPECT_GE(script->turnedAngle, KimNgan::kTurnNeeded);
  EXPECT_FALSE(script->cham) << "eleven is not the heart";
  EXPECT_FALSE(script->m_isTurnedBack);
  s.Up(OClock(11));

  Turn({11, 1, 4, 7, 10});  // on round the other way, to ten
  s.RunFor(0.2);
  EXPECT_TRUE(script->cham);
  EXPECT_FALSE(script->m_isTurnedBack);
}

// Taking the hand a second time anywhere on it turns it on from where it is.
TEST_F(Level10Test, TakingTheHandAgainDoesNotMakeItJump) {
  Turn({4, 2});
  s.Up(OClock(2));
  s.Down(OClock(2, 0.6f));
  s.Move(OClock(2, 0.6f) + Vec2{0, 0.01f});
  EXPECT_NEAR(HandHour(), 2, 0.05);
  s.MoveTo(OClock(2, 0.6f), OClock(11, 0.6f));
  EXPECT_NEAR(HandHour(), 11, 0.05) << "on with the finger";
  s.MoveTo(OClock(11, 0.6f), OClock(10, 0.6f));
  EXPECT_TRUE(script->m_isTurnedBack) << "180 degrees back in two goes";
}

TEST_F(Level10Test, AfterTimeHasRunBackTheHandStaysAndTheCatTakesNoTaps) {
  Turn({4, 1, 10});
  s.Up(OClock(10));
  s.RunFor(1.3);
  const float stoppedAt = HandHour();
  Turn({10, 7});
  EXPECT_FLOAT_EQ(HandHour(), stoppedAt);
  s.Up(OClock(7));
  const Vec2 catBody = cat->GetTransform().Position().xy() + Vec2{0, 1.7f};
  s.Tap(catBody);
  EXPECT_EQ(CatPlays(), "After2");
}

TEST_F(Level10Test, ATappedCatJumpsOnceAndIgnoresTapsUntilItHasLanded) {
  const Vec2 catBody = cat->GetTransform().Position().xy() + Vec2{0, 1.7f};
  EXPECT_EQ(CatPlays(), "Before1");
  s.Tap(catBody);
  EXPECT_EQ(CatPlays(), "Before2");
  EXPECT_EQ(s.haptics, std::vector<eng::HapticEffect>{eng::HapticEffect::Vibrate});
  const eng::TrackEntry* reaction = script->AnimCat->GetSkeleton()->State()->Current(0);
  s.RunFor(0.2);
  s.Tap(catBody);
  EXPECT_EQ(script->AnimCat->GetSkeleton()->State()->Current(0), reaction) << "not started again";
  s.RunFor(0.8);
  EXPECT_EQ(CatPlays(), "Before1");
  EXPECT_FALSE(s.Passed());
}

// A finger that presses the cat before time runs back and lifts after must not start the cat's
// jump over the turning back: the pot would never come.
TEST_F(Level10Test, ATapOnTheCatThatEndsAfterTheTurnLeavesTheTurnBackAlone) {
  const Vec2 catBody = cat->GetTransform().Position().xy() + Vec2{0, 1.7f};
  eng::Input& input = s.engine->GetInput();
  input.InjectPointerDown(1, s.camera->WorldToScreen(catBody));
  Turn({4, 1, 10});
  input.InjectPointerUp(1, s.camera->WorldToScreen(catBody));
  s.RunFor(0.1);
  EXPECT_EQ(CatPlays(), "After1");
  s.RunFor(1.3);
  EXPECT_TRUE(pot->ActiveSelf());
}

TEST_F(Level10Test, TheShardsFlyUpToTheShelfWhereThePotComesBack) {
  const eng::Skeleton& pose = *script->AnimCat->GetSkeleton()->GetSkeleton();
  const int shards = pose.Data().FindBone("shards");
  auto shardsAt = [&] { return cat->GetTransform().Position().xy() + pose.BoneWorldPosition(shards); };
  EXPECT_LT(shardsAt().y, -4.4f) << "on the floor";
  Turn({4, 1, 10});
  s.RunFor(1.1);
  ASSERT_EQ(CatPlays(), "After1");
  EXPECT_LT(Vec2::Distance(shardsAt(), PotTapPoint()), 0.5f) << "into the pot that comes back";
}

TEST_F(Level10Test, ThePotCannotBeTappedBeforeTimeHasRunBack) {
  s.Tap(PotTapPoint());
  EXPECT_FALSE(s.Passed());
  EXPECT_FALSE(script->Chau_Hoa_tap->Enabled());
}

}  // namespace
