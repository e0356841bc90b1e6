// Level 36 played through injected motion and pointer input on its real template: the phone
// tilted to the right (an x reading over 0.6 g) brings the girl rolling in from behind the door,
// her bow appears when she has stopped, and a tap on it passes the level. Exactly 0.6 g is no
// tilt; she rolls in once, whatever tilts follow; the desktop's right button tilts too.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/levels/main/level_36.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using game::GameController_Lv36;
using testing_support::LevelPlay;
using testing_support::Visited;

constexpr double kRollInTime = 1.6 + 0.2;  // her roll across the hall, with a little to spare
constexpr Vec3 kAtRest{0, -1, 0};

class Level36Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_Lv36>();
    ASSERT_NE(script, nullptr);
    bow = s.Find("CaiNo");
  }
  // The phone reads G for a while, then rests again.
  void Reads(Vec3 g, double seconds = 0.3) {
    s.engine->GetInput().SetAcceleration(g);
    s.RunFor(seconds);
    s.engine->GetInput().SetAcceleration(kAtRest);
    s.engine.Step();
  }
  std::string GirlPlays() const { return script->GirlAnim->CurrentAnimationName(); }

  LevelPlay s{Visited{36}};
  GameController_Lv36* script = nullptr;
  eng::GameObject* bow = nullptr;
};

TEST_F(Level36Test, ATiltToTheRightBringsTheGirlInAndATapOnHerBowWins) {
  EXPECT_FALSE(bow->ActiveSelf()) << "no bow while she hides";
  EXPECT_EQ(GirlPlays(), "Idle");
  s.Tap({1.4f, -1.1f});
  EXPECT_FALSE(s.Passed());

  Reads({0.8f, -0.6f, 0});
  ASSERT_TRUE(script->appearGirl);
  EXPECT_EQ(GirlPlays(), "After1");
  EXPECT_FALSE(bow->ActiveSelf()) << "still rolling in";
  s.RunFor(kRollInTime);
  EXPECT_EQ(GirlPlays(), "After2");
  ASSERT_TRUE(bow->ActiveSelf());

  const Vec2 at = s.At("CaiNo");
  s.Tap(at + Vec2{0.5f, -0.4f});  // near the edge of the bow's area
  EXPECT_TRUE(script->isWon);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(bow));
  s.RunFor(0.3);
  s.Tap(at);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

using Level36Readings = testing_support::GameTest;

// Over 0.6 g along x is a tilt to the right; 0.6 itself, the other way, or a shake along z is not.
TEST_F(Level36Readings, OnlyAnXReadingOverPointSixIsATiltToTheRight) {
  struct Case {
    const char* what;
    Vec3 g;
    bool tilts;
  };
  const Case cases[] = {{"at rest", kAtRest, false},
                        {"exactly 0.6 g", {0.6f, -0.8f, 0}, false},
                        {"tilted to the left", {-0.8f, -0.6f, 0}, false},
                        {"shaken along z", {0, 0, 3.2f}, false},
                        {"just over 0.6 g", {0.61f, -0.79f, 0}, true},
                        {"lying on its right side", {1, 0, 0}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelPlay p{Visited{36}};
    auto* lv = p.Script<GameController_Lv36>();
    p.engine->GetInput().SetAcceleration(c.g);
    p.RunFor(0.5);
    EXPECT_EQ(lv->appearGirl, c.tilts);
    EXPECT_EQ(lv->GirlAnim->CurrentAnimationName(), c.tilts ? "After1" : "Idle");
  }
}

TEST_F(Level36Test, OneTiltIsEnoughAndLaterTiltsChangeNothing) {
  Reads({0.9f, -0.4f, 0}, 0.1);
  s.RunFor(0.4);
  Reads({0.9f, -0.4f, 0}, 0.1);
  EXPECT_EQ(GirlPlays(), "After1") << "a second tilt does not start her roll again";
  s.RunFor(kRollInTime);
  Reads({1, 0, 0});
  s.RunFor(1.5);
  EXPECT_EQ(GirlPlays(), "After2") << "she keeps waving";
  EXPECT_TRUE(bow->ActiveSelf());
  EXPECT_FALSE(s.Passed()) << "a tilt alone never passes";
}

// On the desktop, a press of the right mouse button tilts the phone; so does the Right arrow key.
TEST_F(Level36Test, TheRightMouseButtonTiltsIt) {
  const Vec2 mouse = s.camera->WorldToScreen({1, 0});
  s.engine->GetInput().InjectSecondaryDown(mouse);
  s.engine.Step(2);
  s.engine->GetInput().InjectSecondaryUp(mouse);
  s.engine.Step();
  EXPECT_TRUE(script->appearGirl);
}

TEST_F(Level36Test, TheRightArrowKeyTiltsIt) {
  s.engine->GetInput().InjectKeyDown(SDL_SCANCODE_RIGHT);
  s.engine.Step(2);
  s.engine->GetInput().InjectKeyUp(SDL_SCANCODE_RIGHT);
  s.engine.Step();
  EXPECT_TRUE(script->appearGirl);
}

}  // namespace
