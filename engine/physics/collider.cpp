/*
 * Connects a collider's shape to the physics world. Enabling and disabling add it to and remove it
 * from Physics; CreateFixtures turns the local shape into Box2D fixtures on a body and records
 * them in world_, where OverlapPoint tests them. Bounds needs no fixtures, as it works from the
 * local shape and the world matrix.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/box2d_util.h"
#include "engine/physics/convex_pieces.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/fields.h"

namespace eng {

namespace {
// How much a circle's radius grows under a linear map: by its larger axis scale.
float RadiusScale(const Affine2& m) {
  // (a, b) and (c, d) are what the x and y axes become. Scales of 2 and 3 give 3, so a circle
  // stays round instead of turning into an ellipse.
  return std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
}
}  // namespace

void Collider::Reflect(Fields& f) {
  f("isTrigger", isTrigger);
  f("offset", offset);
}

void Collider::OnEnable() { GetEngine().GetPhysics().Add(*this); }
void Collider::OnDisable() { GetEngine().GetPhysics().Remove(*this); }

Rect Collider::Bounds() const {
  ColliderShape shape;
  BuildLocalShape(shape);
  const Affine2& m = GetTransform().WorldMatrix();
  if (shape.kind == ColliderShape::Kind::Circle) {
    Vec2 c = m.Apply(shape.center);
    float r = shape.radius * RadiusScale(m);
    return {c.x - r, c.y - r, 2 * r, 2 * r};
  }
  if (shape.points.empty()) {
    Vec2 o = m.Apply({});
    return {o.x, o.y, 0, 0};
  }
  // Each point is transformed before comparing, since rotation changes which ones are outermost. A
  // square 2 wide turned by 45 degrees gives bounds about 2.83 wide.
  Vec2 lo = m.Apply(shape.points[0]), hi = lo;
  for (Vec2 p : shape.points) {
    Vec2 w = m.Apply(p);
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
  if (!registered_) return false;
  // Fixtures are tested where their bodies stand, so the transforms have to be synced first.
  GetEngine().GetPhysics().SyncTransforms();
  return std::any_of(world_.fixtures.begin(), world_.fixtures.end(),
                     [&](const b2Fixture* f) { return f->TestPoint(ToB2(worldPoint)); });
}

Rigidbody* Collider::AttachedRigidbody() const {
  // Climbs from this object through its parents, and the nearest Rigidbody that has a body wins.
  // One without a body is passed over.
  for (GameObject* o = &Object(); o; o = o->Parent())
    for (Rigidbody* rb : o->GetComponents<Rigidbody>())
      if (rb->body_) return rb;
  return nullptr;
}

const std::string& Collider::Tag() const { return Object().Tag(); }

void Collider::CreateFixtures(b2Body& body, const Affine2& toBody, const ColliderShape& shape) {
  b2FixtureDef def;
  def.density = 1;
  def.isSensor = isTrigger;
  // ColliderOf reads this pointer back to get from a fixture to its collider.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);

  if (shape.kind == ColliderShape::Kind::Circle) {
    float radius = shape.radius * RadiusScale(toBody);
    if (radius < b2_linearSlop) return;  // scaled to nothing
    b2CircleShape circle;
    circle.m_p = ToB2(toBody.Apply(shape.center));
    circle.m_radius = radius;
    // CreateFixture copies the shape, so a local variable is enough here and in the loop below.
    def.shape = &circle;
    world_.fixtures.push_back(body.CreateFixture(&def));
    return;
  }

  std::vector<Vec2> outline;
  outline.reserve(shape.points.size());
  for (Vec2 p : shape.points) outline.push_back(toBody.Apply(p));
  // Box2D polygons must be convex and have at most b2_maxPolygonVertices corners, so one outline
  // can become several fixtures. The vertices array relies on that limit. The outline is
  // transformed first, so b2_linearSlop applies at the size the body will have.
  for (const std::vector<Vec2>& piece : polygon::ConvexPieces(outline, b2_maxPolygonVertices, b2_linearSlop)) {
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (size_t i = 0; i < piece.size(); ++i) vertices[i] = ToB2(piece[i]);
    b2PolygonShape polygonShape;
    polygonShape.Set(vertices, static_cast<int32>(piece.size()));
    def.shape = &polygonShape;
    world_.fixtures.push_back(body.CreateFixture(&def));
  }
}

}  // namespace eng
