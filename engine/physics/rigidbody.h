#pragma once
// A rigid body: its object (with the colliders on it and below it) is moved by the physics world.
// Dynamic bodies fall and collide; kinematic bodies move only by their velocity or by game code
// moving the transform; static bodies stay where the transform puts them. The fields may be
// changed at any time and reach the body before the next step or query; velocity and
// angularVelocity are read back from the body after every step.
#include <array>
#include <string_view>

#include "engine/core/component.h"

class b2Body;
class b2World;

namespace eng {

enum class BodyType { Dynamic, Kinematic, Static };

template <class E>
struct EnumNames;
template <>
struct EnumNames<BodyType> {
  static constexpr std::array<std::string_view, 3> names{"Dynamic", "Kinematic", "Static"};
};

class Rigidbody : public Component {
  ENG_COMPONENT(Rigidbody)
 public:
  BodyType bodyType = BodyType::Dynamic;
  float gravityScale = 1;
  float mass = 1;  // 0 or less: from the colliders' areas at density 1
  float linearDamping = 0;
  float angularDamping = 0.05f;
  bool freezeRotation = false;
  Vec2 velocity{};           // world units per second
  float angularVelocity = 0;  // degrees per second, counter-clockwise

  void Reflect(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  // A force applied through the next step, and an impulse that changes the velocity at once.
  // Both do nothing while the body takes part in nothing (inactive object, disabled component).
  void AddForce(Vec2 force);
  void AddImpulse(Vec2 impulse);
  void SetBodyType(BodyType type);
  bool IsSleeping() const;
  void WakeUp();

 private:
  friend class Physics;
  friend class Collider;

  struct Settings {
    BodyType bodyType;
    float gravityScale, mass, linearDamping, angularDamping;
    bool freezeRotation;
    Vec2 velocity;
    float angularVelocity;
  };
  Settings Current() const;

  void CreateBody(b2World& world);
  void DestroyBody();
  void PushSettings();   // field changes since the last push
  void PushPose();       // the transform, when game code moved it
  void RecordStepStart();
  void PullState();      // pose and velocity after a step
  void ApplyMass();

  b2Body* body_ = nullptr;  // exists while the component is enabled on an active object
  Settings pushed_{};
  Vec2 syncedPosition_{};   // the transform's pose as last pushed or written back
  float syncedRotation_ = 0;
  Vec2 stepStartPosition_{};
  float stepStartAngle_ = 0;
  bool massDirty_ = true;
};

}  // namespace eng
