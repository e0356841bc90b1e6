#pragma once
// The collider shapes: box, circle and polygon. Sizes are in the object's local units and grow
// and shrink with its world scale.
#include <vector>

#include "engine/physics/collider.h"

namespace eng {

class BoxCollider : public Collider {
  ENG_COMPONENT(BoxCollider)
 public:
  Vec2 size{1, 1};

  void Reflect(Fields& f) override;
  void BuildLocalShape(ColliderShape& out) const override;
};

class CircleCollider : public Collider {
  ENG_COMPONENT(CircleCollider)
 public:
  float radius = 0.5f;  // scaled by the larger of the object's world scales

  void Reflect(Fields& f) override;
  void BuildLocalShape(ColliderShape& out) const override;
};

// Any simple outline, convex or not, wound either way.
class PolygonCollider : public Collider {
  ENG_COMPONENT(PolygonCollider)
 public:
  std::vector<Vec2> points;

  void Reflect(Fields& f) override;
  void BuildLocalShape(ColliderShape& out) const override;
};

}  // namespace eng
