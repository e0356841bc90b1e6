/*
 * Turns the fields of each collider shape into a local outline that the physics sync compares with
 * the last one it built. A changed size, radius or point needs no notice, since the next sync sees
 * a different outline.
 */
#include "engine/physics/colliders.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace eng {

ENG_REGISTER_COMPONENT(BoxCollider);
ENG_REGISTER_COMPONENT(CircleCollider);
ENG_REGISTER_COMPONENT(PolygonCollider);

void BoxCollider::Reflect(Fields& f) {
  Collider::Reflect(f);
  f("size", size);
}

void BoxCollider::BuildLocalShape(ColliderShape& out) const {
  Vec2 h = size * 0.5f;
  out.kind = ColliderShape::Kind::Polygon;
  // The output is reused from collider to collider and compared whole, so leftovers of a circle
  // must not survive here.
  out.center = {};
  out.radius = 0;
  // Size (2, 1) at offset (1, 0) gives (0, -0.5), (2, -0.5), (2, 0.5) and (0, 0.5).
  out.points.assign({offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y}, offset + Vec2{-h.x, h.y}});
}

void CircleCollider::Reflect(Fields& f) {
  Collider::Reflect(f);
  f("radius", radius);
}

void CircleCollider::BuildLocalShape(ColliderShape& out) const {
  out.kind = ColliderShape::Kind::Circle;
  out.center = offset;
  out.radius = radius;
  out.points.clear();
}

void PolygonCollider::Reflect(Fields& f) {
  Collider::Reflect(f);
  f("points", points);
}

void PolygonCollider::BuildLocalShape(ColliderShape& out) const {
  out.kind = ColliderShape::Kind::Polygon;
  out.center = {};
  out.radius = 0;
  out.points.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) out.points[i] = points[i] + offset;
}

}  // namespace eng
