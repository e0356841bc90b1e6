/*
 * Mirrors registered colliders and rigid bodies in a Box2D world, steps that world and answers
 * point and ray queries from it. A rigid body gets its Box2D body when added, while a collider
 * only joins a list and gets fixtures at the next SyncTransforms. Step and the overlap queries
 * sync first, and Raycast does so through OverlapPoint, so edits made by game code count at once.
 * Each collider's WorldState records what was last built for it, and fixtures are rebuilt only
 * when the scene differs from that record.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/box2d_util.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/scene_order.h"

namespace eng {

namespace {

constexpr float kMaxSubstep = 1.0f / 60.0f;  // Box2D is steadiest at a small, even step
constexpr int kMaxSubsteps = 8;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMaxRayLength = 1e4f;
constexpr float kQueryMargin = 1e-4f;
// A collider is rebuilt only when its placement on its body changes by more than this; the
// rounding of a moving body's transform must not rebuild it every step.
constexpr float kPlacementTolerance = 1e-4f;

// The tolerance grows with the value compared: an element of 0 may drift by 0.0001, one of 50 by
// about 0.005. The comparison is against the placement last built, so small drifts that add up
// still cause a rebuild.
bool SamePlacement(const Affine2& x, const Affine2& y) {
  const float a[] = {x.a, x.b, x.c, x.d, x.tx, x.ty};
  const float b[] = {y.a, y.b, y.c, y.d, y.tx, y.ty};
  for (int i = 0; i < 6; ++i)
    if (std::fabs(a[i] - b[i]) > kPlacementTolerance * (1 + std::fabs(a[i]))) return false;
  return true;
}

// The box query reports fixtures whose bounding boxes touch the point, so TestPoint makes the
// exact decision. A collider with several fixtures around the point is listed once.
class PointQuery : public b2QueryCallback {
 public:
  explicit PointQuery(Vec2 point) : point_(ToB2(point)) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider* c = ColliderOf(fixture);
    if (fixture->TestPoint(point_) && std::find(hits.begin(), hits.end(), c) == hits.end()) hits.push_back(c);
    return true;
  }
  std::vector<Collider*> hits;

 private:
  b2Vec2 point_;
};

// Box2D reports fixtures in no order of distance. Returning the fraction shortens the ray to that
// hit, and the test against the best one keeps the nearest.
class ClosestRay : public b2RayCastCallback {
 public:
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    if (fraction < best) {
      best = fraction;
      hit.collider = ColliderOf(fixture);
      hit.point = FromB2(point);
      hit.normal = FromB2(normal);
    }
    return fraction;  // only nearer fixtures from here on
  }
  // Fractions along the ray run from 0 to 1, so a start of 2 lets the first report win.
  float best = 2;
  RaycastHit hit;
};

}  // namespace

Physics::Physics(Engine&)
    : world_(std::make_unique<b2World>(b2Vec2{0, -9.81f})), contacts_(std::make_unique<ContactTracker>()) {
  // Forces added by game code act through every substep of a frame, then end.
  world_->SetAutoClearForces(false);
}

Physics::~Physics() = default;

Vec2 Physics::Gravity() const { return FromB2(world_->GetGravity()); }

void Physics::SetGravity(Vec2 gravity) {
  world_->SetGravity(ToB2(gravity));
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

// ---- Registration ----------------------------------------------------------------------------

void Physics::Add(Collider& collider) {
  if (collider.registered_) return;
  collider.registered_ = true;
  // The number is given once and kept through Remove, so a collider that is added again keeps its
  // rank among equals in OverlapPointAll.
  if (collider.sequence_ == 0) collider.sequence_ = nextSequence_++;
  colliders_.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
  if (!collider.registered_) return;
  Release(collider);
  collider.registered_ = false;
  std::erase(colliders_, &collider);
}

void Physics::Add(Rigidbody& body) {
  if (body.body_) return;
  body.CreateBody(*world_);
  bodies_.push_back(&body);
}

void Physics::Remove(Rigidbody& body) {
  if (!body.body_) return;
  // Its colliders fall back to another body, or their own, at the next sync.
  for (Collider* c : colliders_)
    if (c->world_.body == body.body_) Release(*c);
  // Box2D destroys a body's fixtures with it, so the colliders must have let go of theirs before
  // this.
  body.DestroyBody();
  std::erase(bodies_, &body);
}

// Neighbours are woken while the fixture still exists. The rigid body, if there is one, is marked
// so that its mass is worked out again from what remains.
void Physics::DestroyFixtures(Collider& collider) {
  Collider::WorldState& state = collider.world_;
  for (b2Fixture* f : state.fixtures) {
    WakeNeighbours(*f);
    state.body->DestroyFixture(f);
  }
  state.fixtures.clear();
  state.built = false;
  if (Rigidbody* rb = state.rigidbody.Get()) rb->massDirty_ = true;
}

// Does nothing for a collider that holds no body. Only a static body made for this collider is
// destroyed here; a rigid body's belongs to the Rigidbody. Clearing the state makes the next sync
// start afresh.
void Physics::Release(Collider& collider) {
  Collider::WorldState& state = collider.world_;
  if (!state.body) return;
  DestroyFixtures(collider);
  if (state.ownsBody) world_->DestroyBody(state.body);
  state = {};
}

// ---- Following the scene ---------------------------------------------------------------------

void Physics::SyncTransforms() {
  for (Rigidbody* rb : bodies_) {
    rb->PushSettings();
    rb->PushPose();
  }
  ColliderShape scratch;
  for (Collider* c : colliders_) SyncCollider(*c, scratch);
  for (Rigidbody* rb : bodies_)
    if (rb->massDirty_) rb->ApplyMass();
}

void Physics::SyncCollider(Collider& collider, ColliderShape& scratch) {
  Collider::WorldState& state = collider.world_;
  const Transform& t = collider.GetTransform();

  if (Rigidbody* rb = collider.AttachedRigidbody()) {
    if (state.body != rb->body_) {  // newly under this body, or moved from another
      Release(collider);
      state.body = rb->body_;
      state.rigidbody = rb;
    }
  } else if (!state.ownsBody) {
    // Reached by a collider with no rigid body above it, either new or just parted from one. It
    // gets a static body of its own at its world position and rotation.
    Release(collider);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(t.Position().xy());
    def.angle = t.Rotation() * kDegToRad;
    state.body = world_->CreateBody(&def);
    state.ownsBody = true;
    state.position = t.Position().xy();
    state.rotation = t.Rotation();
  } else if (t.Position().xy() != state.position || t.Rotation() != state.rotation) {
    // A static collider moved by game code: wake what it leaves and what it reaches.
    WakeNeighbours(*state.body);
    state.position = t.Position().xy();
    state.rotation = t.Rotation();
    state.body->SetTransform(ToB2(state.position), state.rotation * kDegToRad);
    WakeNeighbours(*state.body);
  }

  // Placement is relative to the body, so moving both together changes nothing. With no rotation
  // or scale, a collider at (5, 2) on a body at (4, 2) has offset (1, 0) wherever the pair goes.
  Affine2 toBody = BodyFrame(state.body->GetTransform()).Inverse() * t.WorldMatrix();
  collider.BuildLocalShape(scratch);
  if (state.built && scratch == state.shape && collider.isTrigger == state.trigger && SamePlacement(toBody, state.toBody))
    return;

  DestroyFixtures(collider);
  collider.CreateFixtures(*state.body, toBody, scratch);
  for (b2Fixture* f : state.fixtures) WakeNeighbours(*f);
  state.shape = scratch;
  state.trigger = collider.isTrigger;
  state.toBody = toBody;
  state.built = true;
  if (Rigidbody* rb = state.rigidbody.Get()) rb->massDirty_ = true;
}

// ---- Stepping --------------------------------------------------------------------------------

void Physics::Step(float deltaTime) {
  SyncTransforms();
  for (Rigidbody* rb : bodies_) rb->RecordStepStart();
  if (deltaTime > 0) {
    // A frame of 0.04 s gives 2.4, so three substeps of about 0.0133 s. One of 0.2 s would need
    // twelve but gets eight of 0.025 s: the cap lengthens substeps rather than dropping time.
    int substeps = std::clamp(static_cast<int>(std::ceil(deltaTime / kMaxSubstep)), 1, kMaxSubsteps);
    float h = deltaTime / static_cast<float>(substeps);
    for (int i = 0; i < substeps; ++i) world_->Step(h, kVelocityIterations, kPositionIterations);
  } else {
    world_->Step(0, kVelocityIterations, kPositionIterations);  // paused: contacts still follow moved colliders
  }
  world_->ClearForces();
  for (Rigidbody* rb : bodies_) rb->PullState();
  // Contacts are handled after the poses are written back, so listeners see transforms as the step
  // left them.
  contacts_->Update(*world_);
}

// ---- Queries ---------------------------------------------------------------------------------

std::vector<Collider*> Physics::OverlapPointAll(Vec2 worldPoint) {
  SyncTransforms();
  PointQuery query(worldPoint);
  b2AABB box;
  box.lowerBound = ToB2(worldPoint - Vec2{kQueryMargin, kQueryMargin});
  box.upperBound = ToB2(worldPoint + Vec2{kQueryMargin, kQueryMargin});
  world_->QueryAABB(&query, box);

  struct Ranked {
    Collider* collider;
    float z;
    std::vector<int> order;
  };
  std::vector<Ranked> ranked;
  for (Collider* c : query.hits) ranked.push_back({c, c->GetTransform().Position().z, SceneOrderKey(c->Object())});
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& x, const Ranked& y) {
    if (x.z != y.z) return x.z < y.z;
    if (x.order != y.order) return x.order > y.order;
    // Two colliders on one object tie on depth and scene order; the one registered later comes
    // first.
    return x.collider->sequence_ > y.collider->sequence_;
  });
  std::vector<Collider*> out;
  for (const Ranked& r : ranked) out.push_back(r.collider);
  return out;
}

Collider* Physics::OverlapPoint(Vec2 worldPoint) {
  std::vector<Collider*> all = OverlapPointAll(worldPoint);
  return all.empty() ? nullptr : all.front();
}

RaycastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance) {
  // Written as a negation so that a NaN distance is turned away along with negative ones.
  if (!(distance >= 0)) return {};
  Vec2 d = direction.Normalized();
  // A ray that starts inside a collider hits it there, whichever way it points, or if it points
  // nowhere (a ray towards the world origin from the origin itself).
  if (Collider* inside = OverlapPoint(origin)) return {inside, origin, -d, 0};
  if (d == Vec2{}) return {};
  float length = std::min(distance, kMaxRayLength);
  // Box2D asserts on a ray of no length, so distance 0 can hit only a collider around the origin,
  // tested above.
  if (length <= 0) return {};
  ClosestRay ray;
  world_->RayCast(&ray, ToB2(origin), ToB2(origin + d * length));
  if (ray.hit) ray.hit.distance = ray.best * length;
  return ray.hit;
}

}  // namespace eng
