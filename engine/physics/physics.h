#pragma once
// The 2D physics world (Box2D). World units are the game's world units; gravity pulls towards -y.
// Each Step pushes transforms and fields changed by game code to the bodies, steps the world,
// writes moving bodies' poses back to their transforms, then sends contact begin and end messages
// (OnTriggerEnter/Exit, OnCollisionEnter/Exit) to every component of both objects. Queries see the
// transforms as they are at the moment of the call, even before the next step. Colliders that are
// disabled or on inactive objects take part in nothing.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/math.h"

class b2World;
class b2Body;

namespace eng {

class Engine;
class Collider;
struct ColliderShape;
class Rigidbody;
class ContactTracker;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec2 point{};
  Vec2 normal{};
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics {
 public:
  explicit Physics(Engine& engine);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  void Step(float deltaTime);

  Vec2 Gravity() const;
  // Wakes every body, so resting bodies feel the change.
  void SetGravity(Vec2 gravity);

  // The front-most collider containing the point: nearest the camera (smallest world z), then
  // latest in scene order. nullptr when none does.
  Collider* OverlapPoint(Vec2 worldPoint);
  // Every collider containing the point, front-most first.
  std::vector<Collider*> OverlapPointAll(Vec2 worldPoint);
  // The first collider along the ray, triggers included; a ray starting inside a collider hits it
  // at distance 0, even one without a direction (which hits nothing else). An empty hit when
  // nothing lies within DISTANCE.
  RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity());

  // Brings the world up to date with transforms and fields now (queries and Step do it anyway).
  void SyncTransforms();

 private:
  friend class Collider;
  friend class Rigidbody;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);

  // SCRATCH holds the collider's current outline (reused from one collider to the next).
  void SyncCollider(Collider& collider, ColliderShape& scratch);
  void DestroyFixtures(Collider& collider);
  // Destroys what the world holds for the collider (fixtures, and its own static body).
  void Release(Collider& collider);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactTracker> contacts_;
  std::vector<Collider*> colliders_;  // registration order keeps the world deterministic
  std::vector<Rigidbody*> bodies_;
  std::uint64_t nextSequence_ = 1;
};

}  // namespace eng
