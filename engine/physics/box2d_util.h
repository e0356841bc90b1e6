#pragma once
// Conversions between engine and Box2D values, shared by the physics sources only.
#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace eng {

class Collider;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// The rigid frame of a body as an affine transform (body space to world space).
inline Affine2 BodyFrame(const b2Transform& xf) { return {xf.q.c, xf.q.s, -xf.q.s, xf.q.c, xf.p.x, xf.p.y}; }

inline Collider* ColliderOf(const b2Fixture* fixture) {
  // Box2D 2.4 offers the user data through a non-const accessor only.
  return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Box2D neither wakes sleeping bodies when a fixture appears, vanishes or is moved next to them
// by hand, nor updates contacts between bodies that all sleep. Wakes every dynamic body touching
// or overlapping FIXTURE.
void WakeNeighbours(b2Fixture& fixture);
void WakeNeighbours(b2Body& body);

}  // namespace eng
