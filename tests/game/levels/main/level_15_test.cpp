// Level 15 played through injected motion, key and pointer events on its real template: only a
// phone turned upside down (past 0.6 g along y) draws the sword, once; the desktop's Up arrow does
// it and its right-button shake does not; the drawn sword's tap passes the level, once.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include "engine/input/input.h"
#include "game/levels/main/level_15_sword.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"
#include "tests/support/case_name.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using game::Sword;
using testing_support::LevelPlay;
using testing_support::Visited;

constexpr Vec3 kUpright{0, -1, 0};

class Level15Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    sword = s.Script<Sword>();
    ASSERT_NE(sword, nullptr);
    stuckAt = s.At("Sword");
  }
  void Hold(Vec3 g, double seconds = 0.3) {
    s.engine->GetInput().SetAcceleration(g);
    s.RunFor(seconds);
  }
  // The hilt, which stays above the stone whether or not the sword is drawn.
  Vec2 Hilt() const { return s.At("Sword") + Vec2{0, 1.8f}; }

  LevelPlay s{Visited{15}};
  Sword* sword = nullptr;
  Vec2 stuckAt;
};

struct Reading {
  const char* name;
  Vec3 g;
  bool draws;
};
void PrintTo(const Reading& r, std::ostream* os) { *os << r.name; }

class Level15Readings : public Level15Test, public testing::WithParamInterface<Reading> {};

// The line is 0.6 g along y: a reading on it is not yet upside down, one just past it is, and a
// phone tilted sideways (however hard) or lying flat never is.
TEST_P(Level15Readings, OnlyAReadingPastTheLineDrawsTheSword) {
  Hold(GetParam().g);
  EXPECT_EQ(sword->m_isCompleted, GetParam().draws);
  EXPECT_NEAR(s.At("Sword").y - stuckAt.y, GetParam().draws ? Sword::kDrawHeight : 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Tilts, Level15Readings,
    testing::Values(Reading{"Upright", kUpright, false}, Reading{"TiltedRight", {0.8f, -0.6f, 0}, false},
                    Reading{"TiltedLeft", {-0.8f, -0.6f, 0}, false}, Reading{"LyingFlat", {0, 0, -1}, false},
                    Reading{"OnTheLine", {0.8f, 0.6f, 0}, false}, Reading{"JustPastTheLine", {0.78f, 0.62f, 0}, true},
                    Reading{"UpsideDown", {0, 1, 0}, true}),
    testing_support::CaseName());

TEST_F(Level15Test, TheStuckSwordTakesNoTap) {
  s.Tap(Hilt());
  s.RunFor(0.5);
  EXPECT_FALSE(sword->Sword_tap->IsTap());
  EXPECT_FALSE(s.Passed());
}

TEST_F(Level15Test, TurnedUpsideDownTheSwordSlidesOutOnceAndOnlyThenTakesTaps) {
  s.engine->GetInput().SetAcceleration({0, 1, 0});
  s.engine.Step();
  EXPECT_TRUE(sword->m_isCompleted);
  EXPECT_FALSE(sword->Sword_tap->Enabled()) << "not while it slides";
  EXPECT_EQ(s.sfx.Count("lv15_shing"), 1);
  s.RunFor(Sword::kDrawTime + 0.05);
  EXPECT_NEAR(s.At("Sword").y, stuckAt.y + Sword::kDrawHeight, 1e-3);
  EXPECT_TRUE(sword->Sword_tap->Enabled());

  // Upright and upside down again: it was drawn once and stays where it came to.
  Hold(kUpright);
  Hold({0, 1, 0});
  EXPECT_NEAR(s.At("Sword").y, stuckAt.y + Sword::kDrawHeight, 1e-3);
  EXPECT_EQ(s.sfx.Count("lv15_shing"), 1);
}

TEST_F(Level15Test, ATapOnTheDrawnSwordPassesTheLevelOnce) {
  Hold({0, 1, 0});
  Hold(kUpright);
  const Vec2 hilt = Hilt();
  s.Tap(hilt);
  EXPECT_TRUE(sword->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(&sword->Object()));
  s.RunFor(0.2);
  s.Tap(hilt);
  EXPECT_EQ(s.sfx.Count("found"), 1);
}

// On a desktop the Up arrow turns the phone upside down; the right button's shake keeps x and y
// at rest, so it never draws the sword.
TEST_F(Level15Test, TheUpArrowDrawsTheSwordAndTheRightButtonsShakeDoesNot) {
  s.engine->GetInput().InjectSecondaryDown(s.camera->WorldToScreen(Hilt()));
  s.RunFor(0.5);
  s.engine->GetInput().InjectSecondaryUp(s.camera->WorldToScreen(Hilt()));
  s.engine.Step();
  EXPECT_FALSE(sword->m_isCompleted);

  s.engine->GetInput().InjectKeyDown(SDL_SCANCODE_UP);
  s.RunFor(0.2);
  s.engine->GetInput().InjectKeyUp(SDL_SCANCODE_UP);
  s.engine.Step();
  EXPECT_TRUE(sword->m_isCompleted);
}

TEST_F(Level15Test, TheHintShowsThePhoneTurningAndDoingThatDrawsTheSword) {
  s.Root()->ShowHint();
  s.engine.Step();
  ASSERT_TRUE(s.Root()->hand);
  EXPECT_EQ(s.Root()->hand->Name(), "PhoneRotation");
  Hold({0, 1, 0});
  EXPECT_TRUE(sword->m_isCompleted);
}

}  // namespace
