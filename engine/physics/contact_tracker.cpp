/*
 * Gathers the touching pairs from two sources, Box2D's contact list and box queries around
 * kinematic bodies, into one map ordered by collider sequence. Comparing that map with the stored
 * one yields the exits and enters. It must run outside a world step, because handlers are called
 * directly and may change bodies.
 */
#include "engine/physics/contact_tracker.h"

#include <utility>
#include <vector>

#include "engine/physics/box2d_util.h"
#include "engine/physics/broadcast.h"
#include "engine/physics/collider.h"

namespace eng {

namespace {

// Box2D pairs two bodies only when one of them is dynamic. Triggers also report kinematic bodies
// against static and kinematic ones, so those overlaps are looked up here.
class KinematicTriggerQuery : public b2QueryCallback {
 public:
  KinematicTriggerQuery(const b2Fixture& fixture, int32 child, std::vector<const b2Fixture*>& out)
      : fixture_(fixture), child_(child), out_(out) {}

  bool ReportFixture(b2Fixture* other) override {
    const b2Body* self = fixture_.GetBody();
    const b2Body* body = other->GetBody();
    // Pairs with a dynamic body are already in the contact list.
    if (body == self || body->GetType() == b2_dynamicBody) return true;
    if (!fixture_.IsSensor() && !other->IsSensor()) return true;
    for (int32 i = 0; i < other->GetShape()->GetChildCount(); ++i) {
      // The query matches bounding boxes only, so the real shapes are tested here; one overlapping
      // child is enough.
      if (b2TestOverlap(fixture_.GetShape(), child_, other->GetShape(), i, self->GetTransform(), body->GetTransform())) {
        out_.push_back(other);
        break;
      }
    }
    return true;
  }

 private:
  const b2Fixture& fixture_;
  int32 child_;
  std::vector<const b2Fixture*>& out_;
};

}  // namespace

void ContactTracker::Add(Pairs& pairs, const b2Fixture& x, const b2Fixture& y) {
  Collider* a = ColliderOf(&x);
  Collider* b = ColliderOf(&y);
  if (a == b) return;
  // Lower sequence first, so a pair met as (7, 3) and as (3, 7) gets one key. Several touching
  // fixtures of the same two colliders collapse in the same way.
  if (a->sequence_ > b->sequence_) std::swap(a, b);
  // Being part of the key, this makes a collider switched to a trigger while touching send a
  // collision exit and a trigger enter.
  bool trigger = x.IsSensor() || y.IsSensor();
  pairs.try_emplace(Key{a->sequence_, b->sequence_, trigger}, Pair{Ref<Collider>(a), Ref<Collider>(b), trigger});
}

ContactTracker::Pairs ContactTracker::Collect(b2World& world) {
  Pairs pairs;
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
    if (c->IsTouching()) Add(pairs, *c->GetFixtureA(), *c->GetFixtureB());

  std::vector<const b2Fixture*> overlaps;
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() != b2_kinematicBody) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        overlaps.clear();
        KinematicTriggerQuery query(*f, child, overlaps);
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, body->GetTransform(), child);
        world.QueryAABB(&query, box);
        for (const b2Fixture* other : overlaps) Add(pairs, *f, *other);
      }
    }
  }
  return pairs;
}

void ContactTracker::Send(const Pair& pair, bool enter) {
  // A side that no longer exists has nothing to name in the message to the other.
  auto deliver = [&](const Ref<Collider>& receiver, const Ref<Collider>& other) {
    if (!receiver || !other) return;
    Broadcast(receiver->Object(), [&](Component& c) {
      // Looked up again for each component, as an earlier handler may have destroyed the other
      // collider.
      Collider* o = other.Get();
      if (!o) return;
      if (pair.trigger) enter ? c.OnTriggerEnter(*o) : c.OnTriggerExit(*o);
      else enter ? c.OnCollisionEnter(*o) : c.OnCollisionExit(*o);
    });
  };
  deliver(pair.a, pair.b);
  deliver(pair.b, pair.a);
}

void ContactTracker::Update(b2World& world) {
  Pairs now = Collect(world);
  // Stored before sending, while both loops walk local maps, so a handler that steps physics again
  // compares with the new set. From {A-B} to {A-C}, the A-B exit goes out before the A-C enter.
  Pairs before = std::exchange(touching_, now);
  for (auto& [key, pair] : before)
    if (!now.count(key)) Send(pair, false);
  for (auto& [key, pair] : now)
    if (!before.count(key)) Send(pair, true);
}

}  // namespace eng
