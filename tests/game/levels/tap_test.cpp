// Tap and double-tap detectors, pressed and released through injected pointer events.
#include <gtest/gtest.h>

#include "game/levels/framework/double_tap.h"
#include "game/levels/framework/tap.h"
#include "tests/game/support/level_play.h"
#include "tests/game/support/game_test.h"

namespace {

using testing_support::LevelPlay;

using TapTest = testing_support::GameTest;

TEST_F(TapTest, AReleaseWithinAQuarterSecondTapsAndTheTapStaysLatched) {
  struct Case {
    int heldFrames;  // at 60 frames a second; 15 frames is exactly 0.25 s
    bool taps;
  };
  // The limit itself still taps: 15 frames are 0.25 s, while 16 are about 0.267 s and too long. A
  // new level for each case keeps the latch and the sound count from carrying over.
  for (const Case c : {Case{1, true}, Case{15, true}, Case{16, false}, Case{60, false}}) {
    LevelPlay s;
    auto* tap = s.Box("Button", {0, 0, 0})->AddComponent<game::Tap>();
    s.Down({0, 0});
    // The press accounts for one frame of the hold, so 15 held frames need 14 more here, and a
    // single one needs none.
    s.engine.Step(c.heldFrames - 1);
    s.Up({0, 0});
    EXPECT_EQ(tap->IsTap(), c.taps) << c.heldFrames << " frames held";
    EXPECT_EQ(s.sfx.Count("tap"), c.taps ? 1 : 0);
  }
}

TEST_F(TapTest, LatchedUntilTheLevelClearsIt) {
  LevelPlay s;
  auto* tap = s.Box("Button", {1, 1, 0})->AddComponent<game::Tap>();
  for (int i = 0; i < 2; ++i) {
    s.Down({1, 1});
    s.Up({1, 1});
    s.engine.Step(29);
    EXPECT_TRUE(tap->IsTap());
  }
  tap->SetIsTap(false);
  s.engine.Step(5);
  EXPECT_FALSE(tap->isTap) << "nothing sets it again without a tap";
}

TEST_F(TapTest, APressTakenWhileOffDoesNotCountWhenSwitchedOnBeforeTheRelease) {
  LevelPlay s;
  auto* tap = s.Box("Button", {0, 0, 0})->AddComponent<game::Tap>();
  // With the clock at 2 s, a release measured from time 0 is far over the quarter second and
  // cannot pass for a quick tap.
  s.RunFor(2);
  tap->SetEnabled(false);
  s.Down({0, 0});
  tap->SetEnabled(true);
  s.Up({0, 0});
  EXPECT_FALSE(tap->IsTap()) << "compared with the last press taken while on (none)";
}

using DoubleTapTest = testing_support::GameTest;

TEST_F(DoubleTapTest, TwoPressesUnderHalfASecondApartAreADoubleTap) {
  struct Case {
    int framesApart;  // 30 frames is exactly 0.5 s
    bool doubleTap;
  };
  // Here the limit is excluded, unlike the single tap's: 29 frames, about 0.483 s, still pair, but
  // 30 do not.
  for (const Case c : {Case{6, true}, Case{29, true}, Case{30, false}, Case{45, false}}) {
    LevelPlay s;
    auto* dt = s.Box("Cat", {0, 0, 0})->AddComponent<game::DoubleTap>();
    s.RunFor(1);  // the clock is past 0, which marks "no press yet"
    s.Down({0, 0});
    s.Up({0, 0});
    // The first press and its release take a frame each, so 6 frames apart means 4 more here.
    s.engine.Step(c.framesApart - 2);
    s.Down({0, 0});
    EXPECT_EQ(dt->DoubleTaps(), c.doubleTap) << c.framesApart << " frames apart";
    s.Up({0, 0});
  }
}

TEST_F(DoubleTapTest, StaysTrueUntilHalfASecondAfterTheLastPressAndCountsWhileSwitchedOff) {
  LevelPlay s;
  auto* dt = s.Box("Cat", {0, 0, 0})->AddComponent<game::DoubleTap>();
  s.RunFor(1);
  dt->SetEnabled(false);
  for (int i = 0; i < 2; ++i) {
    s.Down({0, 0});
    s.Up({0, 0});
    // The presses fall 5 frames apart, about 0.08 s, well inside the half second.
    s.engine.Step(3);
  }
  EXPECT_TRUE(dt->DoubleTaps()) << "its press handler does not ask whether it is on";
  s.RunFor(1);
  EXPECT_TRUE(dt->DoubleTaps()) << "only the per-frame tick clears it, and that runs while on";
  dt->SetEnabled(true);
  // One frame is enough, since the last press is by now over a second old and the tick runs again.
  s.engine.Step();
  EXPECT_FALSE(dt->DoubleTaps());

  // A third press late after a pair starts a new pair.
  s.Down({0, 0});
  EXPECT_FALSE(dt->DoubleTaps());
}

}  // namespace
