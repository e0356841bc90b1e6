#pragma once
// Base of the 2D colliders. A collider takes part in physics, contacts, queries and pointer hits
// while it is enabled on an object active in the hierarchy. Its shape follows its object's world
// transform, scale included. Colliders on an object with a Rigidbody, or below one, become part of
// that body; any other collider is static and follows its transform wherever game code moves it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

class b2Body;
class b2Fixture;

namespace eng {

class Rigidbody;

// A collider's outline in its object's local space, offset applied.
struct ColliderShape {
  enum class Kind { Circle, Polygon };
  Kind kind = Kind::Polygon;
  Vec2 center{};             // circles
  float radius = 0;          // circles
  std::vector<Vec2> points;  // polygons, in order around the outline
  bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
 public:
  // What a reference field of this type names: it takes a collider of any shape.
  static constexpr std::string_view kTypeName = "Collider";

  bool isTrigger = false;  // reports overlaps (OnTrigger...) instead of colliding
  Vec2 offset{};           // of the shape from the object's origin, in local units

  void Reflect(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  // The world-space box around the shape as the object's transform places it now.
  Rect Bounds() const;
  // Whether a world point lies inside; always false while the collider takes part in nothing.
  bool OverlapPoint(Vec2 worldPoint) const;
  // The Rigidbody this collider moves with (on its object or the nearest ancestor), or nullptr.
  Rigidbody* AttachedRigidbody() const;
  const std::string& Tag() const;

  // Writes the local outline into OUT (reusing its storage).
  virtual void BuildLocalShape(ColliderShape& out) const = 0;

 private:
  friend class Physics;
  friend class ContactTracker;

  // Builds the fixtures of SHAPE on BODY; TO_BODY maps the object's local space into the body's.
  void CreateFixtures(b2Body& body, const Affine2& toBody, const ColliderShape& shape);

  // What the physics world holds for this collider, kept by Physics and rebuilt on change.
  struct WorldState {
    b2Body* body = nullptr;  // the body its fixtures are on; nullptr when nothing is built
    bool ownsBody = false;   // a static body of its own, as no Rigidbody carries it
    Ref<Rigidbody> rigidbody;
    std::vector<b2Fixture*> fixtures;
    // What the fixtures were built from.
    bool built = false;
    ColliderShape shape;
    bool trigger = false;
    Affine2 toBody{};
    // The pose last given to its own body.
    Vec2 position{};
    float rotation = 0;
  };
  WorldState world_;
  bool registered_ = false;
  std::uint64_t sequence_ = 0;  // order of first registration; names contact pairs stably
};

}  // namespace eng
