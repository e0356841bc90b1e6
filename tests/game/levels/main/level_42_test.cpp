// Level 42 played through injected motion and pointer events on its real template: a shake of the
// phone (or the secondary button) makes the wet puppy shake himself dry once, buzzing the phone
// and leaving a puddle, and the dried puppy passes when tapped.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/haptics.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_42.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameController_Lv42;
using testing_support::LevelPlay;
using testing_support::Placed;

// He shakes himself (After1) and is dry.
constexpr double kShakeTime = 1.6;

class Level42Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_Lv42>();
    ASSERT_NE(script, nullptr);
    dried = s.Find("Dog_After");
    puddle = s.Find("VungNuoc");
  }
  void Shake(float g) {
    s.engine->GetInput().SetAcceleration({0, 0, g});
    s.engine.Step(2);
    s.engine->GetInput().SetAcceleration({0, -1, 0});
    s.engine.Step();
  }
  void RightClick() {
    const eng::Vec2 at = s.camera->WorldToScreen({0, 0});
    s.engine->GetInput().InjectSecondaryDown(at);
    s.engine.Step();
    s.engine->GetInput().InjectSecondaryUp(at);
    s.engine.Step();
  }
  std::string DogDoes() const { return script->AnimDog->CurrentAnimationName(); }
  long Buzzes() const {
    return std::count(s.haptics.begin(), s.haptics.end(), eng::HapticEffect::NotificationFailure);
  }

  LevelPlay s{Placed{42}};
  GameController_Lv42* script = nullptr;
  eng::GameObject* dried = nullptr;
  eng::GameObject* puddle = nullptr;
};

TEST_F(Level42Test, AShakeDriesThePuppyAndHePasses) {
  Shake(3);
  EXPECT_EQ(DogDoes(), "After1");
  EXPECT_EQ(Buzzes(), 1);
  EXPECT_FALSE(dried->ActiveSelf());
  s.RunFor(kShakeTime);
  EXPECT_EQ(DogDoes(), "After2");
  ASSERT_TRUE(dried->ActiveSelf());
  EXPECT_TRUE(puddle->ActiveSelf());
  EXPECT_FALSE(s.Passed());
  eng::GameObject* dog = s.Find("Dog");
  const Vec2 at = s.At("Dog_After");
  s.Tap(at);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(dog));
  s.RunFor(0.3);
  s.Tap(at);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

TEST_F(Level42Test, TheSecondaryButtonShakesOnTheDesktop) {
  RightClick();
  EXPECT_EQ(DogDoes(), "After1");
}

// The near miss: exactly the threshold is no shake, and a tap on the wet puppy does nothing.
TEST_F(Level42Test, AnAccelerationOfExactlyTheThresholdIsNoShake) {
  Shake(script->shakeThreshold);
  s.Tap(s.At("Dog") + Vec2{0, 2});
  s.RunFor(kShakeTime);
  EXPECT_EQ(DogDoes(), "Idle");
  EXPECT_TRUE(s.haptics.empty());
  EXPECT_FALSE(dried->ActiveSelf());
  EXPECT_FALSE(s.Passed());
}

TEST_F(Level42Test, OnlyTheFirstShakeCounts) {
  Shake(3);
  s.RunFor(0.5);
  Shake(3);
  RightClick();
  EXPECT_EQ(Buzzes(), 1);
  EXPECT_EQ(DogDoes(), "After1");
  s.RunFor(kShakeTime);
  Shake(3);
  EXPECT_EQ(DogDoes(), "After2") << "he does not shake again";
  EXPECT_EQ(Buzzes(), 1);
}

TEST_F(Level42Test, TheHintIsTheShakingPhoneAndAShakeSolvesIt) {
  ASSERT_EQ(s.Root()->hintType, game::HintType::Icon_Shake);
  Shake(3);
  s.RunFor(kShakeTime);
  EXPECT_TRUE(dried->ActiveSelf());
}

}  // namespace
