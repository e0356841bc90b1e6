// Level 20 played through injected pointer events on its real template: pulling the roll's paper
// 4 units, in one pull or several that add up, unwinds it and leaves the bare core on the rod;
// a tap on the core passes the level, and nothing does before.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_20.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::Toilet_Paper;
using testing_support::LevelPlay;
using testing_support::Visited;

constexpr Vec2 kDown{0, -1};

class Level20Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<Toilet_Paper>();
    ASSERT_NE(script, nullptr);
    core = s.Find("Roll/Core/Loi_Vs");
    found = s.Find("Roll/Core");
    tail = s.At("Roll") + Vec2{0.6f, -1.5f};
  }
  // One pull of the tail straight down by LENGTH, let go where it ends.
  void Pull(float length) { s.DragAndDrop(tail, tail + kDown * length); }
  bool Unrolled() const { return core->ActiveSelf(); }

  LevelPlay s{Visited{20}};
  Toilet_Paper* script = nullptr;
  eng::GameObject* core = nullptr;
  eng::GameObject* found = nullptr;  // the core's holder, which goes to the goal
  Vec2 tail;
};

TEST_F(Level20Test, APullOfTheWholeLengthUnwindsTheRollAndTappingTheCorePasses) {
  s.Hold(tail, tail + kDown * 4.2f);
  ASSERT_TRUE(Unrolled()) << "shown while the finger is still pulling";
  EXPECT_TRUE(s.Find("Roll/Unrolled")->ActiveSelf());
  EXPECT_FALSE(s.Find("Roll/Paper")->ActiveSelf());
  EXPECT_FALSE(script->GetComponent<eng::Collider>()->Enabled()) << "the roll takes no more pulls";
  s.Up(tail + kDown * 4.2f);
  EXPECT_FALSE(s.Passed());

  s.Tap(core->GetTransform().Position().xy());
  EXPECT_TRUE(script->m_isWin);
  s.RunFor(0.6);  // the ring fills
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(found));
  s.RunFor(0.3);
  s.Tap(s.At("Roll"));
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "a second tap passes nothing";
}

// The length still needed shrinks by every pull, so pulls just short of it add up; a pull a
// little short of what is left shows nothing, one a little past it unwinds the roll.
TEST_F(Level20Test, ShortPullsShowNothingButAddUpToTheLength) {
  Pull(2.5f);
  EXPECT_FALSE(Unrolled());
  EXPECT_NEAR(script->DoDai, 1.5f, 1e-3) << "the pull counted";
  Pull(1.45f);
  EXPECT_FALSE(Unrolled()) << "0.05 short of what was left";
  EXPECT_NEAR(script->DoDai, 0.05f, 1e-3);
  s.Hold(tail, tail + kDown * 0.1f);
  EXPECT_TRUE(Unrolled());
}

TEST_F(Level20Test, APullInAnyDirectionCountsByItsLength) {
  s.Hold(tail, tail + Vec2{-3.9f, 0});
  EXPECT_FALSE(Unrolled());
  s.MoveTo(tail + Vec2{-3.9f, 0}, tail + Vec2{-4.05f, 0}, 2);
  EXPECT_TRUE(Unrolled());
}

TEST_F(Level20Test, TheCoreCannotBeTappedBeforeTheRollIsUnwound) {
  s.Tap(s.At("Roll"));
  s.RunFor(0.3);
  EXPECT_FALSE(script->Loi_Vs_tap->IsTap());
  EXPECT_FALSE(s.Passed());
}

TEST_F(Level20Test, TheHintsPullUnwindsTheRoll) {
  const auto* hint = s.Root();
  ASSERT_EQ(hint->hintType, game::HintType::MoveWithTwoPoints);
  s.DragAndDrop(hint->DiemDau->GetTransform().Position().xy(), hint->DiemDich->GetTransform().Position().xy());
  EXPECT_TRUE(Unrolled());
}

}  // namespace
