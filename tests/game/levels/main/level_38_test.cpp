// Level 38 played through injected pointer input on its real template: the Zzz carried to the
// window and held there fades away with the dream, the boy wakes and the star comes out; a tap on
// it grows it to full size and passes. The Zzz must be held within 1.0 of the window: dropped
// there without a held frame it stays, inert, until picked up again; held just short, nothing.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/main/level_38.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameController_Lv38;
using testing_support::LevelPlay;
using testing_support::Visited;

constexpr double kWakeTime = 1.0 + 1.4 + 0.3;  // the fade and his waking, with a little to spare
constexpr float kLift = 1.0f;                 // the Zzz rides this far above the finger

class Level38Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_Lv38>();
    ASSERT_NE(script, nullptr);
    zzz = s.Find("effectSleep");
    star = s.Find("Star");
    window = s.At("CuaSo");
  }
  // The finger under the Zzz when it floats at AT.
  static Vec2 FingerFor(Vec2 at) { return at - Vec2{0, kLift}; }
  std::string SleeperPlays() const { return script->HappyAnim->CurrentAnimationName(); }

  LevelPlay s{Visited{38}};
  GameController_Lv38* script = nullptr;
  eng::GameObject* zzz = nullptr;
  eng::GameObject* star = nullptr;
  Vec2 window;
};

TEST_F(Level38Test, TheZzzHeldInTheWindowWakesHimAndATapOnTheStarWins) {
  EXPECT_EQ(SleeperPlays(), "Before1") << "settling down to sleep";
  s.RunFor(1.1);
  EXPECT_EQ(SleeperPlays(), "Before2") << "fast asleep";
  EXPECT_FALSE(star->ActiveSelf());

  s.Hold(s.At("effectSleep"), FingerFor(window + Vec2{0.4f, 0.3f}));
  ASSERT_TRUE(script->isShowStar);
  EXPECT_FALSE(script->effectSleep_drag->Enabled());
  s.Up(FingerFor(window));
  s.RunFor(0.5);
  EXPECT_LT(zzz->GetComponent<eng::SpriteRenderer>()->color.a, 0.9f) << "fading out";
  EXPECT_LT(zzz->Children()[0]->GetComponent<eng::SpriteRenderer>()->color.a, 0.9f) << "its small z with it";
  s.RunFor(kWakeTime);
  EXPECT_FALSE(zzz->ActiveSelf());
  EXPECT_FALSE(s.Find("CaiChao")->ActiveSelf()) << "his dream is gone";
  EXPECT_EQ(SleeperPlays(), "After2") << "awake and happy";
  ASSERT_TRUE(star->ActiveSelf());

  const Vec2 starAt = s.At("Star");
  s.Tap(starAt);
  EXPECT_TRUE(script->isWon);
  EXPECT_FALSE(s.Passed()) << "the star grows first";
  s.RunFor(0.4);
  EXPECT_GT(star->GetTransform().LocalScale().x, 0.9f) << "growing to its full size";
  EXPECT_FALSE(s.Passed());
  s.RunFor(0.2);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(star));
  s.Tap(starAt);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

// Held just beyond 1.0 of the window the Zzz stays; carried on to the window it goes.
TEST_F(Level38Test, HeldJustShortOfTheWindowNothingHappens) {
  s.Hold(s.At("effectSleep"), FingerFor(window + Vec2{-1.1f, 0}));
  s.RunFor(0.5);
  EXPECT_FALSE(script->isShowStar);
  s.MoveTo(FingerFor(window + Vec2{-1.1f, 0}), FingerFor(window + Vec2{-0.9f, 0}), 2);
  EXPECT_TRUE(script->isShowStar);
}

// Lying in the window without being held (a finger lets go only where the last held frame put
// it, so here it is put there) the Zzz does nothing; a press that picks it up again sends it out.
TEST_F(Level38Test, LyingInTheWindowItWaitsToBePickedUpAgain) {
  s.DragAndDrop(s.At("effectSleep"), FingerFor(window + Vec2{-3, -1}));
  ASSERT_FALSE(script->isShowStar);
  zzz->GetTransform().SetPosition({window, zzz->GetTransform().Position().z});
  s.RunFor(2);
  EXPECT_FALSE(script->isShowStar);
  EXPECT_EQ(SleeperPlays(), "Before2");

  s.Down(window + Vec2{0.2f, 0});  // picked up again where it lies, not yet moved
  EXPECT_TRUE(script->isShowStar);
  s.Up(window);
}

TEST_F(Level38Test, TheStarCannotBeTappedWhileHeSleeps) {
  s.Tap({0.42f, 1.6f});
  s.RunFor(1);
  EXPECT_FALSE(script->isWon);
  EXPECT_FALSE(s.Passed());
}

}  // namespace
