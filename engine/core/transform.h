#pragma once
// Position, rotation and scale of a game object relative to its parent, with the world values
// derived from the chain of parents (cached until something in the chain moves).
#include "engine/core/math.h"

namespace eng {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 LocalPosition() const { return localPosition_; }
  float LocalRotation() const { return localRotation_; }  // degrees, counter-clockwise about z
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec3 s);

  Vec3 Position() const;       // world position; z is the sum of local z values
  float Rotation() const;      // world rotation, the sum of local rotations
  Vec3 LossyScale() const;     // product of local scales
  void SetPosition(Vec3 worldPosition);
  void SetRotation(float worldDegrees);

  // Local-to-world transform of the plane (x, y).
  const Affine2& WorldMatrix() const;
  Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

  void Translate(Vec3 delta) { SetPosition(Position() + delta); }

  GameObject& Owner() const { return owner_; }

  // Marks this transform and every descendant as moved; the engine calls it on re-parenting.
  void Invalidate();

 private:
  void Recompute() const;

  GameObject& owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};

  mutable bool dirty_ = true;
  mutable Affine2 world_{};
  mutable float worldZ_ = 0, worldRotation_ = 0;
  mutable Vec3 worldScale_{1, 1, 1};
};

}  // namespace eng
