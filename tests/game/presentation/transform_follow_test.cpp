// Following a target on each choice of axes, with the offset, the stickiness and its clamp.
#include <gtest/gtest.h>

#include "game/presentation/transform_follow.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"

namespace {

// With the target at (3, 4, 5) and an offset of (1, 1, 1), the follower's goal is (4, 5, 6); the
// expected positions derive from it.
class TransformFollowTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    target = engine->CreateObject("Target");
    target->GetTransform().SetPosition({3, 4, 5});
    follow = engine->CreateObject("Follower")->AddComponent<game::TransformFollow>();
    follow->Target = target;
    follow->Offset = {1, 1, 1};
  }
  eng::Vec3 Position() const { return follow->GetTransform().Position(); }

  testing_support::TestEngine engine;
  eng::GameObject* target = nullptr;
  game::TransformFollow* follow = nullptr;
};

// From the origin, All reaches the goal in one frame, while the other choices cover half the
// distance on their axes: X goes to 2, Y to 2.5 and Z to 3.
TEST_F(TransformFollowTest, EachAxisChoiceMovesHalfWayOnItsAxesOnly) {
  using A = game::Vector3Axis;
  const std::pair<A, eng::Vec3> cases[] = {
      {A::All, {4, 5, 6}},      {A::X, {2, 0, 0}},      {A::Y, {0, 2.5f, 0}},  {A::Z, {0, 0, 3}},
      {A::XY, {2, 2.5f, 0}},    {A::XZ, {2, 0, 3}},     {A::YZ, {0, 2.5f, 3}},
  };
  for (const auto& [axis, expected] : cases) {
    // Each case must start from the origin, or its half step would be measured from where the last
    // one ended.
    follow->GetTransform().SetPosition({0, 0, 0});
    follow->FollowAxis = axis;
    engine.Step();
    EXPECT_EQ(Position(), expected) << static_cast<int>(axis);
  }
}

TEST_F(TransformFollowTest, AxesNotFollowedStayWhereTheyAreFrameAfterFrame) {
  follow->FollowAxis = game::Vector3Axis::X;
  engine.Step(60);
  EXPECT_NEAR(Position().x, 4, 1e-4f);
  EXPECT_EQ(Position().y, 0);
  EXPECT_EQ(Position().z, 0);
}

// A stickiness of 3 acts as 1 and arrives in one frame; -1 acts as 0, so the follower ignores the
// moved target instead of backing away from it.
TEST_F(TransformFollowTest, StickinessOutsideZeroToOneIsClamped) {
  follow->FollowAxis = game::Vector3Axis::XY;
  follow->Stickiness = 3;
  engine.Step();
  EXPECT_EQ(Position(), eng::Vec3(4, 5, 0));
  follow->Stickiness = -1;
  target->GetTransform().SetPosition({-6, 0, 0});
  engine.Step();
  EXPECT_EQ(Position(), eng::Vec3(4, 5, 0));
}

TEST_F(TransformFollowTest, WithoutATargetNothingMoves) {
  follow->GetTransform().SetPosition({7, 7, 0});
  engine->Destroy(target);
  engine.Step(2);
  EXPECT_EQ(Position(), eng::Vec3(7, 7, 0));
}

}  // namespace
