/*
 * Computes world values lazily: setters only mark a transform and its descendants dirty, and the
 * next read recomputes from the parent chain. The cached fields are valid only while dirty_ is
 * false, so readers go through WorldMatrix first.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace eng {

void Transform::SetLocalPosition(Vec3 p) {
  // An unchanged value skips the walk over the whole subtree.
  if (p == localPosition_) return;
  localPosition_ = p;
  Invalidate();
}

void Transform::SetLocalRotation(float degrees) {
  if (degrees == localRotation_) return;
  localRotation_ = degrees;
  Invalidate();
}

void Transform::SetLocalScale(Vec3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  Invalidate();
}

void Transform::Invalidate() {
  // A dirty transform has only dirty descendants: computing any of them cleans its parents first.
  if (dirty_) return;
  dirty_ = true;
  for (GameObject* child : owner_.Children()) child->GetTransform().Invalidate();
}

void Transform::Recompute() const {
  Affine2 local = Affine2::TRS(localPosition_.xy(), localRotation_, localScale_.xy());
  if (GameObject* parent = owner_.Parent()) {
    const Transform& pt = parent->GetTransform();
    // WorldMatrix must be called before the other parent fields are read, because it is what
    // brings them up to date.
    world_ = pt.WorldMatrix() * local;
    worldZ_ = pt.worldZ_ + localPosition_.z;
    worldRotation_ = pt.worldRotation_ + localRotation_;
    worldScale_ = {pt.worldScale_.x * localScale_.x, pt.worldScale_.y * localScale_.y,
                   pt.worldScale_.z * localScale_.z};
  } else {
    world_ = local;
    worldZ_ = localPosition_.z;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  dirty_ = false;
}

const Affine2& Transform::WorldMatrix() const {
  if (dirty_) Recompute();
  return world_;
}

Vec3 Transform::Position() const {
  const Affine2& m = WorldMatrix();
  return {m.tx, m.ty, worldZ_};
}

float Transform::Rotation() const {
  // Called only to refresh the cache; the matrix itself is not needed.
  WorldMatrix();
  return worldRotation_;
}

Vec3 Transform::LossyScale() const {
  WorldMatrix();
  return worldScale_;
}

void Transform::SetPosition(Vec3 p) {
  if (GameObject* parent = owner_.Parent()) {
    const Transform& pt = parent->GetTransform();
    // Under a parent at (10, 0) with scale 2, the world point (14, 0) becomes local (2, 0).
    Vec2 local = pt.WorldMatrix().Inverse().Apply(p.xy());
    SetLocalPosition({local.x, local.y, p.z - pt.Position().z});
  } else {
    SetLocalPosition(p);
  }
}

void Transform::SetRotation(float worldDegrees) {
  // Rotations add up along the chain, so a world angle of 90 under a parent at 30 is stored as 60.
  float parentRotation = owner_.Parent() ? owner_.Parent()->GetTransform().Rotation() : 0.0f;
  SetLocalRotation(worldDegrees - parentRotation);
}

}  // namespace eng
