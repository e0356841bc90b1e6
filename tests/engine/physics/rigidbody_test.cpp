// Rigid bodies: falling and writing back, resting and waking, body types and their run-time
// changes, transforms moved by game code, mass, rotation, and colliders carried by a body.
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_test_world.h"

namespace {

using eng::BodyType;
using eng::Vec2;
using physics_test::World;

TEST(Rigidbody, DynamicBodyFallsAndWritesItsPoseBack) {
  World w;
  eng::Rigidbody* rb = w.Body("Crate", {2, 10});
  // The step updates velocity before position, so it falls slightly too far: with 60 steps a
  // second, 9.81 * 1830 / 3600 = 4.99 in place of 4.91, which the tolerance of 0.1 covers.
  w.engine.RunFor(1.0);
  // About half g t² under the semi-implicit step.
  EXPECT_NEAR(w.Y(rb), 10 - 0.5f * 9.81f, 0.1f);
  EXPECT_FLOAT_EQ(rb->GetTransform().Position().x, 2);
  EXPECT_NEAR(rb->velocity.y, -9.81f, 0.1f);
  // The collider went with it.
  EXPECT_EQ(w.physics().OverlapPoint({2, w.Y(rb)}), rb->GetComponent<eng::Collider>());
  // The old place must be empty, or the query would be answering from a stale pose.
  EXPECT_EQ(w.physics().OverlapPoint({2, 10}), nullptr);
}

TEST(Rigidbody, WritesBackIntoAParentsSpace) {
  World w;
  eng::GameObject* parent = w.engine->CreateObject("Parent");
  parent->GetTransform().SetPosition({5, 0, 3});
  parent->GetTransform().SetLocalScale({2, 2, 1});
  eng::GameObject* child = w.engine->CreateObject("Child", parent);
  child->AddComponent<eng::BoxCollider>();
  child->AddComponent<eng::Rigidbody>();
  w.engine.RunFor(0.5);
  eng::Vec3 p = child->GetTransform().Position();
  // The simulation works in world space, while the child's transform is relative to a moved and
  // scaled parent. World x 5 stored unconverted as a local value would read back as 5 + 2 * 5 =
  // 15.
  EXPECT_NEAR(p.x, 5, 1e-4f);
  EXPECT_LT(p.y, -1);
  // The simulation is flat, so the depth inherited from the parent has to survive the write-back.
  EXPECT_EQ(p.z, 3);
}

struct BodyTypeCase {
  const char* name;
  BodyType type;
  Vec2 velocity;
  Vec2 expectedAfterOneSecond;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const BodyTypeCase& c, std::ostream* os) { *os << c.name; }

class BodyTypes : public testing::TestWithParam<BodyTypeCase> {};

TEST_P(BodyTypes, MoveAsTheirTypeSays) {
  const BodyTypeCase& c = GetParam();
  World w;
  eng::Rigidbody* rb = w.Body("Body", {0, 0}, c.type);
  rb->velocity = c.velocity;
  rb->gravityScale = 0.5f;
  // Damping would shorten the sideways travel that the dynamic case expects to be a full unit.
  rb->linearDamping = 0;
  w.engine.RunFor(1.0);
  eng::Vec3 p = rb->GetTransform().Position();
  EXPECT_NEAR(p.x, c.expectedAfterOneSecond.x, 0.05f);
  EXPECT_NEAR(p.y, c.expectedAfterOneSecond.y, 0.05f);
}

// Gravity scale 0.5 makes the dynamic body fall about 2.45; the kinematic one ignores gravity, and
// the static one ignores its velocity as well. The names become part of the test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Types, BodyTypes,
    testing::Values(BodyTypeCase{"DynamicFallsByItsGravityScale", BodyType::Dynamic, {1, 0}, {1, -0.5f * 0.5f * 9.81f}},
                    BodyTypeCase{"KinematicKeepsItsVelocity", BodyType::Kinematic, {1, 2}, {1, 2}},
                    BodyTypeCase{"StaticStays", BodyType::Static, {1, 2}, {0, 0}}),
    [](const testing::TestParamInfo<BodyTypeCase>& param) { return std::string(param.param.name); });

TEST(Rigidbody, BodyTypeChangesAtRunTime) {
  World w;
  eng::Rigidbody* rb = w.Body("Body", {0, 0});
  w.engine.RunFor(0.25);
  rb->SetBodyType(BodyType::Static);
  EXPECT_EQ(rb->velocity, Vec2{}) << "a static body keeps no velocity";
  float held = w.Y(rb);
  w.engine.RunFor(0.25);
  EXPECT_EQ(w.Y(rb), held);
  rb->bodyType = BodyType::Dynamic;  // the field alone reaches the body at the next step
  w.engine.RunFor(0.25);
  // Starting again from rest, a quarter of a second gives a fall of about 0.3, well past the 0.1
  // asked for.
  EXPECT_LT(w.Y(rb), held - 0.1f);
}

TEST(Rigidbody, RestsOnAStaticColliderAndWakesWhenItsGravityScaleChanges) {
  World w;
  auto* floor = w.Collider("Floor", {0, 0});
  floor->size = {10, 1};
  eng::Rigidbody* rb = w.Body("Crate", {0, 3});
  w.engine.RunFor(3.0);
  EXPECT_NEAR(w.Y(rb), 1.0f, 0.05f);  // on the floor's top at 0.5
  ASSERT_TRUE(rb->IsSleeping());

  // Only the field is written, with no call to wake the body, so the next step has to notice the
  // change on a sleeping body. Half a second of upward fall lifts it by about 1.2, from 1.0 to
  // 2.2.
  rb->gravityScale = -1;
  w.engine.RunFor(0.5);
  EXPECT_GT(w.Y(rb), 1.5f);
}

TEST(Rigidbody, RestingBodyFallsWhenItsSupportIsTakenAway) {
  World w;
  auto* floor = w.Collider("Floor", {0, 0});
  floor->size = {10, 1};
  eng::Rigidbody* rb = w.Body("Crate", {0, 1});
  w.engine.RunFor(3.0);
  ASSERT_TRUE(rb->IsSleeping());
  floor->GetTransform().SetPosition({20, 0, 0});  // moved away by game code
  w.engine.RunFor(0.5);
  // The fall is about 1.2 from a height of 1, so the margin is only some 0.2; a shorter run would
  // not get below zero.
  EXPECT_LT(w.Y(rb), 0);
}

TEST(Rigidbody, GameCodeMovingTheTransformTeleportsTheBody) {
  World w;
  eng::Rigidbody* dynamic = w.Body("Falling", {0, 0});
  eng::Rigidbody* kinematic = w.Body("Platform", {10, 0}, BodyType::Kinematic);
  w.engine.RunFor(0.5);
  dynamic->GetTransform().SetPosition({-5, 20, 0});
  kinematic->GetTransform().SetPosition({10, 5, 0});
  // Asked before the next step: a query has to see transforms that game code has just moved.
  EXPECT_EQ(w.physics().OverlapPoint({10, 5}), kinematic->GetComponent<eng::Collider>());
  w.engine.Step();
  EXPECT_NEAR(dynamic->GetTransform().Position().x, -5, 1e-4f);
  // The speed gained before the teleport is kept, about 4.9, so a single frame already drops it by
  // some 0.08.
  EXPECT_NEAR(w.Y(dynamic), 20, 0.2f);
  EXPECT_LT(w.Y(dynamic), 20) << "and it keeps falling from there";
  EXPECT_EQ(w.Y(kinematic), 5);
}

struct MassCase {
  const char* name;
  float mass;
  Vec2 size;
  float expectedSpeed;  // after an impulse of 2
};

void PrintTo(const MassCase& c, std::ostream* os) { *os << c.name; }

class BodyMass : public testing::TestWithParam<MassCase> {};

TEST_P(BodyMass, ImpulseChangesTheVelocityByItsMass) {
  const MassCase& c = GetParam();
  World w;
  eng::Rigidbody* rb = w.Body("Puck", {0, 0});
  rb->GetComponent<eng::BoxCollider>()->size = c.size;
  rb->mass = c.mass;
  rb->gravityScale = 0;
  // The fields set above reach the body in a step, so one must run before the impulse is divided
  // by the mass.
  w.engine.Step();
  rb->AddImpulse({2, 0});
  EXPECT_NEAR(rb->velocity.x, c.expectedSpeed, 1e-4f) << "at once";
  // The step must neither lose the impulse nor apply it a second time.
  w.engine.Step();
  EXPECT_NEAR(rb->velocity.x, c.expectedSpeed, 1e-4f);
}

// The speed is impulse over mass: 2 / 4 = 0.5 whatever the size. A mass of 0 takes the area
// instead, 2 * 1 = 2, giving 2 / 2 = 1.
INSTANTIATE_TEST_SUITE_P(Masses, BodyMass,
                         testing::Values(MassCase{"Given", 4, {1, 1}, 0.5f}, MassCase{"GivenIgnoresSize", 4, {3, 3}, 0.5f},
                                         MassCase{"FromAreaWhenZero", 0, {2, 1}, 1.0f}),
                         [](const testing::TestParamInfo<MassCase>& param) { return std::string(param.param.name); });

TEST(Rigidbody, ForceActsOverTheStep) {
  World w;
  eng::Rigidbody* rb = w.Body("Puck", {0, 0});
  rb->gravityScale = 0;
  rb->mass = 2;
  w.engine.Step();
  rb->AddForce({4, 0});  // 2 units/s² over one frame
  w.engine.Step();
  EXPECT_NEAR(rb->velocity.x, 2.0f / 60, 1e-4f);
  // No new force is added here; one that lingered would double the speed to 4 / 60.
  w.engine.Step();
  EXPECT_NEAR(rb->velocity.x, 2.0f / 60, 1e-4f) << "forces end with the frame";
}

TEST(Rigidbody, SpinsByItsAngularVelocityUnlessRotationIsFrozen) {
  World w;
  eng::Rigidbody* free = w.Body("Free", {0, 0});
  eng::Rigidbody* frozen = w.Body("Frozen", {5, 0});
  for (eng::Rigidbody* rb : {free, frozen}) {
    rb->gravityScale = 0;
    rb->angularDamping = 0;
    rb->angularVelocity = 90;
  }
  frozen->freezeRotation = true;
  w.engine.RunFor(1.0);
  // Angles are in degrees: 90 a second for one second.
  EXPECT_NEAR(free->GetTransform().Rotation(), 90, 0.5f);
  EXPECT_EQ(frozen->GetTransform().Rotation(), 0);
}

TEST(Rigidbody, CarriesTheCollidersOfItsChildren) {
  World w;
  auto* ledge = w.Collider("Ledge", {3, 0});  // only under the child
  ledge->size = {1, 1};
  eng::Rigidbody* rb = w.Body<eng::CircleCollider>("Body", {0, 3});
  rb->freezeRotation = true;  // so it hangs from the ledge rather than tipping off it
  // It has no Rigidbody of its own, so its collider joins the parent's body.
  auto* arm = w.Collider("Arm", {3, 3}, &rb->Object());
  w.engine.RunFor(2.0);
  // The arm rests on the ledge (top at 0.5), holding the whole body up.
  EXPECT_NEAR(arm->GetTransform().Position().y, 1.0f, 0.1f);
  // Nothing lies under the body's own circle, so without the arm it would have fallen nearly 20
  // units in two seconds.
  EXPECT_GT(w.Y(rb), 0.5f);
  EXPECT_EQ(arm->AttachedRigidbody(), rb);
}

TEST(Rigidbody, DisabledBodyLeavesItsCollidersStatic) {
  World w;
  eng::Rigidbody* rb = w.Body("Body", {0, 5});
  w.engine.Step();
  rb->SetEnabled(false);
  float y = w.Y(rb);
  w.engine.RunFor(0.5);
  EXPECT_EQ(w.Y(rb), y);
  // The collider still answers queries where the body left it.
  EXPECT_EQ(w.physics().OverlapPoint({0, y}), rb->GetComponent<eng::Collider>());
  rb->AddImpulse({0, 10});  // takes part in nothing
  rb->SetEnabled(true);
  w.engine.RunFor(0.5);
  // An impulse stored while disabled would push it upward here; instead it simply resumes falling.
  EXPECT_LT(w.Y(rb), y);
}

TEST(Physics, GravityChangeReachesRestingBodies) {
  World w;
  auto* floor = w.Collider("Floor", {0, 0});
  floor->size = {10, 1};
  eng::Rigidbody* rb = w.Body("Crate", {0, 1});
  w.engine.RunFor(3.0);
  ASSERT_TRUE(rb->IsSleeping());
  // Gravity now points sideways and no longer presses the crate onto the floor, so once woken it
  // slides about 1.2 in half a second.
  w.physics().SetGravity({9.81f, 0});
  EXPECT_EQ(w.physics().Gravity(), (Vec2{9.81f, 0}));
  w.engine.RunFor(0.5);
  EXPECT_GT(rb->GetTransform().Position().x, 0.5f);
}

}  // namespace
