// World queries: point overlaps front to back, and rays.
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_test_world.h"

namespace {

using eng::Vec2;
using physics_test::World;

TEST(PhysicsQueries, OverlapPointListsNearestThenLatestFirst) {
  World w;
  auto* first = w.Collider("First", {0, 0});
  auto* nearest = w.Collider("Nearest", {0, 0});
  // The builder places everything at z = 0, so depth is set afterwards. This collider is neither
  // first nor last created, so only its depth can put it in front.
  nearest->GetTransform().SetLocalPosition({0, 0, -2});
  auto* latest = w.Collider<eng::CircleCollider>("Latest", {0, 0});
  w.Collider("Elsewhere", {4, 0});
  EXPECT_EQ(w.physics().OverlapPointAll({0.1f, 0}), (std::vector<eng::Collider*>{nearest, latest, first}));
  EXPECT_EQ(w.physics().OverlapPoint({0.1f, 0}), nearest);
  // The point lies in the gap between the boxes at the origin, which end at 0.5, and the one that
  // starts at 3.5.
  EXPECT_TRUE(w.physics().OverlapPointAll({2, 0}).empty());
}

TEST(PhysicsQueries, RaycastFindsTheFirstColliderAlongTheRay) {
  World w;
  auto* near = w.Collider("Near", {3, 0});
  auto* sensor = w.Collider("Sensor", {-3, 0});
  sensor->isTrigger = true;
  w.Collider("Far", {6, 0});

  // The direction has length 2 on purpose. Near's left face is at x = 2.5, and the distance must
  // be 2.5 world units, not 1.25 multiples of the direction.
  eng::RaycastHit hit = w.physics().Raycast({0, 0}, {2, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, near);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);

  EXPECT_FALSE(w.physics().Raycast({0, 0}, {1, 0}, 2.0f)) << "beyond its length";
  EXPECT_EQ(w.physics().Raycast({0, 0}, {-1, 0}).collider, sensor) << "triggers are hit too";
  EXPECT_FALSE(w.physics().Raycast({0, 0}, {0, 1}));
  EXPECT_FALSE(w.physics().Raycast({0, 0}, {0, 0})) << "no direction, and nothing at its start";

  // Starts inside Near, which spans 2.5 to 3.5, so the hit is immediate, at distance 0.
  eng::RaycastHit inside = w.physics().Raycast({3, 0.2f}, {1, 0});
  EXPECT_EQ(inside.collider, near);
  EXPECT_EQ(inside.distance, 0);
}

// A ray with no direction (one cast from a point towards the world origin, from the origin
// itself) is a point query: it hits what contains its start, the origin included.
TEST(PhysicsQueries, ARayWithoutDirectionHitsWhatContainsItsStart) {
  World w;
  auto* atOrigin = w.Collider("AtOrigin", {0, 0});
  // Spans 0.7 to 1.7, close to the points tested but containing none of them, so a query that
  // accepted near misses could name it.
  w.Collider("Beside", {1.2f, 0});

  eng::RaycastHit hit = w.physics().Raycast({0, 0}, {0, 0});
  ASSERT_TRUE(hit) << "the world origin is a point like any other";
  EXPECT_EQ(hit.collider, atOrigin);
  EXPECT_EQ(hit.distance, 0);
  EXPECT_EQ(hit.point, (Vec2{0, 0}));
  EXPECT_EQ(w.physics().Raycast({0.3f, -0.2f}, {0, 0}).collider, atOrigin) << "anywhere inside";
  EXPECT_FALSE(w.physics().Raycast({0, 3}, {0, 0})) << "outside every collider it has nowhere to go";
  // Same start and direction as the hit above; only the length differs, so the negative length
  // alone makes it miss.
  EXPECT_FALSE(w.physics().Raycast({0, 0}, {0, 0}, -1)) << "a negative length is no ray";
}

}  // namespace
