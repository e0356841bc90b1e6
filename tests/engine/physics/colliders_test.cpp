// Collider shapes in the world: following their transforms (moved, rotated, scaled, offset),
// concave outlines, degenerate sizes, and what takes part in queries.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/physics/physics_test_world.h"

namespace {

using eng::Vec2;
using physics_test::World;

struct PlacementCase {
  const char* name;
  // Adds the collider to OBJECT (a child of PARENT), then moves things after the world first saw it.
  std::function<eng::Collider*(eng::GameObject& object)> add;
  // Receives the parent too, so a case can change the collider's place without touching its own
  // object.
  std::function<void(eng::GameObject& object, eng::GameObject& parent)> move;
  std::vector<Vec2> inside, outside;
  // World rectangle given by its lowest corner and its size: a unit box centred on 3, 2 is 2.5,
  // 1.5, 1, 1.
  eng::Rect bounds;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

eng::Collider* Box(eng::GameObject& o, Vec2 size = {1, 1}) {
  auto* b = o.AddComponent<eng::BoxCollider>();
  b->size = size;
  return b;
}

class ColliderPlacement : public testing::TestWithParam<PlacementCase> {};

// The step builds the shape in its first place, then the move happens and the queries run without
// another step. A shape refreshed just during steps would answer from the old place and fail.
TEST_P(ColliderPlacement, QueriesSeeTheCurrentTransformBeforeAnyStep) {
  const PlacementCase& c = GetParam();
  World w;
  eng::GameObject* parent = w.engine->CreateObject("Parent");
  eng::GameObject* object = w.engine->CreateObject("Object", parent);
  eng::Collider* collider = c.add(*object);
  w.engine.Step();  // built where it started
  c.move(*object, *parent);

  for (Vec2 p : c.inside) {
    // Asked twice, through the world and through the collider itself, because the two must agree
    // about the same shape.
    EXPECT_EQ(w.physics().OverlapPoint(p), collider) << "at " << p.x << ", " << p.y;
    EXPECT_TRUE(collider->OverlapPoint(p)) << "at " << p.x << ", " << p.y;
  }
  for (Vec2 p : c.outside) {
    // This is the one collider in the world, so a miss has to give null.
    EXPECT_EQ(w.physics().OverlapPoint(p), nullptr) << "at " << p.x << ", " << p.y;
    EXPECT_FALSE(collider->OverlapPoint(p)) << "at " << p.x << ", " << p.y;
  }
  eng::Rect b = collider->Bounds();
  EXPECT_NEAR(b.x, c.bounds.x, 1e-4f);
  EXPECT_NEAR(b.y, c.bounds.y, 1e-4f);
  EXPECT_NEAR(b.w, c.bounds.w, 1e-4f);
  EXPECT_NEAR(b.h, c.bounds.h, 1e-4f);
}

// A 2 × 2 square without its upper right quarter, listed counter-clockwise. The point 1.5, 1.5 is
// in the notch: within the bounds but outside the shape.
const std::vector<Vec2> kLShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

// A circle stays round under uneven scale and takes the larger factor: 0.5 × 3 gives radius 1.5 in
// both directions. Its outside point 1.1, 1.1 lies about 1.56 from the centre, within the bounds
// but past the edge, so a square test would fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColliderPlacement,
    testing::Values(
        PlacementCase{"Moved", [](eng::GameObject& o) { return Box(o); },
                      [](eng::GameObject& o, eng::GameObject&) { o.GetTransform().SetPosition({3, 2, 0}); },
                      {{3.4f, 2.4f}}, {{0, 0}, {3.6f, 2}}, {2.5f, 1.5f, 1, 1}},
        PlacementCase{"Rotated", [](eng::GameObject& o) { return Box(o, {2, 0.2f}); },
                      [](eng::GameObject& o, eng::GameObject&) { o.GetTransform().SetLocalRotation(90); },
                      {{0, 0.9f}}, {{0.9f, 0}}, {-0.1f, -1, 0.2f, 2}},
        PlacementCase{"Scaled", [](eng::GameObject& o) { return Box(o); },
                      [](eng::GameObject& o, eng::GameObject&) { o.GetTransform().SetLocalScale({3, 1, 1}); },
                      {{1.4f, 0}}, {{1.6f, 0}, {0, 0.6f}}, {-1.5f, -0.5f, 3, 1}},
        PlacementCase{"ParentMovedAndScaled", [](eng::GameObject& o) { return Box(o); },
                      [](eng::GameObject&, eng::GameObject& p) {
                        p.GetTransform().SetPosition({-2, 0, 0});
                        // With the parent at -2 and doubled, the child's box spans -3 to -1 across
                        // and -1 to 1 up.
                        p.GetTransform().SetLocalScale({2, 2, 1});
                      },
                      {{-1.1f, 0.9f}, {-2.9f, -0.9f}}, {{0, 0}, {-3.1f, 0}}, {-3, -1, 2, 2}},
        PlacementCase{"Offset", [](eng::GameObject& o) {
                        eng::Collider* b = Box(o);
                        // Shifts the shape and not the object, so the box spans 0.5 to 1.5 and the
                        // object's own position lies outside it.
                        b->offset = {1, 0};
                        return b;
                      },
                      [](eng::GameObject&, eng::GameObject&) {}, {{1.4f, 0}}, {{0, 0}}, {0.5f, -0.5f, 1, 1}},
        PlacementCase{"CircleByItsLargerScale", [](eng::GameObject& o) { return o.AddComponent<eng::CircleCollider>(); },
                      [](eng::GameObject& o, eng::GameObject&) { o.GetTransform().SetLocalScale({1, 3, 1}); },
                      {{1.4f, 0}, {0, -1.4f}}, {{1.6f, 0}, {1.1f, 1.1f}}, {-1.5f, -1.5f, 3, 3}},
        PlacementCase{"ConcaveOutline", [](eng::GameObject& o) {
                        auto* p = o.AddComponent<eng::PolygonCollider>();
                        p->points = kLShape;
                        return p;
                      },
                      [](eng::GameObject&, eng::GameObject&) {}, {{0.5f, 1.5f}, {1.5f, 0.5f}, {0.5f, 0.5f}},
                      {{1.5f, 1.5f}, {2.5f, 0.5f}}, {0, 0, 2, 2}},
        PlacementCase{"ClockwiseOutlineMirrored", [](eng::GameObject& o) {
                        auto* p = o.AddComponent<eng::PolygonCollider>();
                        // Reversing the points makes the outline clockwise, and the negative x
                        // scale then turns its direction round again and moves it to the left of
                        // the origin. The result must not depend on the order the points were
                        // given in.
                        p->points.assign(kLShape.rbegin(), kLShape.rend());
                        return p;
                      },
                      [](eng::GameObject& o, eng::GameObject&) { o.GetTransform().SetLocalScale({-1, 1, 1}); },
                      {{-0.5f, 1.5f}, {-1.5f, 0.5f}}, {{-1.5f, 1.5f}, {0.5f, 0.5f}}, {-2, 0, 2, 2}}),
    [](const testing::TestParamInfo<PlacementCase>& param) { return std::string(param.param.name); });

TEST(Colliders, ScaledToNothingTakesNoPartUntilItGrows) {
  World w;
  auto* box = w.Collider("Box", {0, 0});
  // With no width or height there is no area to build a shape from, so the step has to leave the
  // box out instead of failing on it.
  box->GetTransform().SetLocalScale({0, 0, 1});
  w.engine.Step();
  EXPECT_EQ(w.physics().OverlapPoint({0, 0}), nullptr);
  box->GetTransform().SetLocalScale({1, 1, 1});
  // Growing back brings the collider into queries without a further step.
  EXPECT_EQ(w.physics().OverlapPoint({0.4f, 0.4f}), box);
}

TEST(Colliders, ResizingRebuildsTheShape) {
  World w;
  auto* box = w.Collider("Box", {0, 0});
  w.engine.Step();
  // The half width grows from 0.5 to 2, so 1.9 is inside only if the query picks up the new size,
  // again without a step.
  box->size = {4, 1};
  EXPECT_EQ(w.physics().OverlapPoint({1.9f, 0}), box);
  // This one is made and resized with no step in between, so its first query has to build it with
  // the new radius, reaching from 8 to 12.
  auto* circle = w.Collider<eng::CircleCollider>("Circle", {10, 0});
  circle->radius = 2;
  EXPECT_EQ(w.physics().OverlapPoint({11.9f, 0}), circle);
}

// The two functions undo each other, so the test can check both the disappearance and the return.
struct HideCase {
  const char* name;
  void (*hide)(eng::Collider& front);
  void (*show)(eng::Collider& front);
};

void PrintTo(const HideCase& c, std::ostream* os) { *os << c.name; }

class HiddenCollider : public testing::TestWithParam<HideCase> {};

TEST_P(HiddenCollider, QueriesSkipItUntilItIsBack) {
  World w;
  eng::GameObject* holder = w.engine->CreateObject("Holder");
  auto* front = w.Collider("Front", {0, 0}, holder);
  // Moves Front nearer in z while both boxes stay in the same place in x and y, which makes it the
  // one a point query prefers while it is visible.
  front->GetTransform().SetLocalPosition({0, 0, -1});
  auto* back = w.Collider("Back", {0, 0});
  auto* far = w.Collider("Far", {5, 0});
  w.engine.Step();

  GetParam().hide(*front);
  EXPECT_EQ(w.physics().OverlapPoint({0, 0}), back);
  // The list must hold Back alone; a hidden collider may not appear further down it either.
  EXPECT_EQ(w.physics().OverlapPointAll({0, 0}), std::vector<eng::Collider*>{back});
  EXPECT_FALSE(front->OverlapPoint({0, 0}));
  // Back covers the same stretch of the ray as Front. With it out of the way, reaching Far shows
  // that the ray passes through the hidden Front.
  back->SetEnabled(false);
  EXPECT_EQ(w.physics().Raycast({-3, 0}, {1, 0}).collider, far);
  back->SetEnabled(true);

  // No step follows, so the return has to be noticed by the query itself.
  GetParam().show(*front);
  EXPECT_EQ(w.physics().OverlapPoint({0, 0}), front);
  EXPECT_EQ(w.physics().Raycast({-3, 0}, {1, 0}).collider, front);
}

// In the last case the switch is on the parent, while the collider and its own object stay on.
INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenCollider,
    testing::Values(HideCase{"Disabled", [](eng::Collider& c) { c.SetEnabled(false); }, [](eng::Collider& c) { c.SetEnabled(true); }},
                    HideCase{"InactiveObject", [](eng::Collider& c) { c.Object().SetActive(false); },
                             [](eng::Collider& c) { c.Object().SetActive(true); }},
                    HideCase{"InactiveParent", [](eng::Collider& c) { c.Object().Parent()->SetActive(false); },
                             [](eng::Collider& c) { c.Object().Parent()->SetActive(true); }}),
    [](const testing::TestParamInfo<HideCase>& param) { return std::string(param.param.name); });

TEST(Colliders, ExposeTagAndAttachedBody) {
  World w;
  eng::Rigidbody* rb = w.Body("Cart", {0, 0});
  rb->Object().SetTag("Vehicle");
  // The wheel has no body of its own and is a child of the cart, so its body has to be found by
  // looking up the hierarchy.
  auto* wheel = w.Collider<eng::CircleCollider>("Wheel", {0, -1}, &rb->Object());
  auto* post = w.Collider("Post", {5, 0});
  EXPECT_EQ(wheel->AttachedRigidbody(), rb);
  // The tag was set on the object; the collider reports it from there.
  EXPECT_EQ(rb->GetComponent<eng::BoxCollider>()->Tag(), "Vehicle");
  EXPECT_EQ(post->AttachedRigidbody(), nullptr);
  // A disabled body no longer counts as attached. The wheel's answer changes at once, without a
  // step.
  rb->SetEnabled(false);
  EXPECT_EQ(wheel->AttachedRigidbody(), nullptr);
}

}  // namespace
