// Contact messages: trigger and collision enter and exit, sent after the step to every component
// of both objects, while handlers may change the world.
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_test_world.h"

namespace {

using eng::BodyType;
using eng::Vec2;
using physics_test::ContactRecorder;
using physics_test::Journal;
using physics_test::World;

// A 2 × 2 trigger zone at the origin and a small ball above it.
struct ZoneAndBall : World {
  ZoneAndBall() {
    zone = Collider("Zone", {0, 0});
    zone->size = {2, 2};
    zone->isTrigger = true;
    ball = Body<eng::CircleCollider>("Ball", {0, 3});
    ball->GetComponent<eng::CircleCollider>()->radius = 0.25f;
    zoneRecorder = Record(zone);
    ballRecorder = Record(ball);
  }
  eng::BoxCollider* zone;
  eng::Rigidbody* ball;
  ContactRecorder* zoneRecorder;
  ContactRecorder* ballRecorder;
};

TEST(Contacts, TriggerEnterAndExitReachBothObjectsAfterTheStep) {
  ZoneAndBall w;
  float ballYAtEnter = 100;
  w.zoneRecorder->onMessage = [&](eng::Collider&) {
    if (ballYAtEnter == 100) ballYAtEnter = w.Y(w.ball);
  };
  w.engine.RunFor(2.0);  // falls through: a trigger does not stop it
  EXPECT_EQ(w.journal, (Journal{"Zone.TriggerEnter(Ball)", "Ball.TriggerEnter(Zone)", "Zone.TriggerExit(Ball)",
                                "Ball.TriggerExit(Zone)"}));
  // The message came after the step had written the ball's new place back.
  EXPECT_LT(ballYAtEnter, 1.25f + 1e-3f);
  EXPECT_LT(w.Y(w.ball), -1.25f);
}

TEST(Contacts, EveryComponentHearsItEnabledOrNot) {
  ZoneAndBall w;
  w.Record(w.zone)->SetEnabled(false);
  w.engine.RunFor(0.8);
  EXPECT_EQ(std::count(w.journal.begin(), w.journal.end(), "Zone.TriggerEnter(Ball)"), 2);
}

TEST(Contacts, HandlersMayChangeTheWorld) {
  ZoneAndBall w;
  w.zoneRecorder->onMessage = [](eng::Collider& other) { other.SetEnabled(false); };
  w.engine.RunFor(0.8);
  ASSERT_FALSE(w.journal.empty());
  EXPECT_EQ(w.journal.front(), "Zone.TriggerEnter(Ball)");
  // Switched off inside the handler, the ball's collider leaves the zone at the next step; the
  // ball's own object, still active, hears of it too.
  EXPECT_EQ(w.journal, (Journal{"Zone.TriggerEnter(Ball)", "Ball.TriggerEnter(Zone)", "Zone.TriggerExit(Ball)",
                                "Ball.TriggerExit(Zone)"}));
  EXPECT_EQ(w.physics().OverlapPoint(w.ball->GetTransform().Position().xy()), w.zone);
}

TEST(Contacts, DeactivatedObjectTakesPartInNothing) {
  World w;
  auto* floor = w.Collider("Floor", {0, 0});
  floor->size = {10, 1};
  eng::Rigidbody* crate = w.Body("Crate", {0, 2});
  w.Record(floor);
  w.Record(crate);
  w.engine.RunFor(1.0);
  EXPECT_EQ(w.journal, (Journal{"Floor.CollisionEnter(Crate)", "Crate.CollisionEnter(Floor)"}));
  w.journal.clear();
  floor->Object().SetActive(false);
  w.engine.RunFor(0.5);
  EXPECT_EQ(w.journal, Journal{"Crate.CollisionExit(Floor)"});
  EXPECT_LT(w.Y(crate), 0) << "and it no longer holds anything up";
}

TEST(Contacts, DestroyedObjectHearsNothingAndIsNotNamed) {
  ZoneAndBall w;
  w.ball->GetTransform().SetPosition({0, 0, 0});
  w.ball->gravityScale = 0;
  w.engine.Step();
  ASSERT_EQ(w.journal.size(), 2u);
  w.engine->Destroy(&w.ball->Object());
  w.engine.Step(3);
  EXPECT_EQ(w.journal.size(), 2u);
}

TEST(Contacts, ResizingWhileTouchingIsNoNewContact) {
  ZoneAndBall w;
  w.ball->GetTransform().SetPosition({0, 0, 0});
  w.ball->gravityScale = 0;
  w.engine.Step();
  ASSERT_EQ(w.journal.size(), 2u);
  w.zone->size = {3, 3};
  w.ball->GetComponent<eng::CircleCollider>()->radius = 0.4f;
  w.engine.Step(3);
  EXPECT_EQ(w.journal.size(), 2u);
  w.ball->GetTransform().SetPosition({5, 0, 0});
  w.engine.Step();
  EXPECT_EQ(w.journal.back(), "Ball.TriggerExit(Zone)");
}

TEST(Contacts, KinematicBodyTriggersAStaticZone) {
  World w;
  auto* zone = w.Collider("Zone", {0, 0});
  zone->isTrigger = true;
  eng::Rigidbody* cart = w.Body("Cart", {5, 0}, BodyType::Kinematic);
  auto* post = w.Collider("Post", {-5, 0});  // no body: static against static reports nothing
  w.Record(zone);
  w.engine.Step();
  cart->GetTransform().SetPosition({0.5f, 0, 0});
  post->GetTransform().SetPosition({-0.5f, 0, 0});
  w.engine.Step();
  cart->GetTransform().SetPosition({5, 0, 0});
  w.engine.Step();
  EXPECT_EQ(w.journal, (Journal{"Zone.TriggerEnter(Cart)", "Zone.TriggerExit(Cart)"}));
}

TEST(Contacts, ZoneMovedOntoASleepingBodyStillTriggers) {
  World w;
  auto* floor = w.Collider("Floor", {0, 0});
  floor->size = {10, 1};
  eng::Rigidbody* crate = w.Body("Crate", {0, 1});
  auto* zone = w.Collider("Zone", {20, 1});
  zone->isTrigger = true;
  w.Record(zone);
  w.engine.RunFor(3.0);
  ASSERT_TRUE(crate->IsSleeping());
  zone->GetTransform().SetPosition({0, 1, 0});
  w.engine.Step();
  EXPECT_EQ(w.journal, Journal{"Zone.TriggerEnter(Crate)"});
}

}  // namespace
