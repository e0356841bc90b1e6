/*
 * Mirrors a component's fields and transform onto a Box2D body and back. The settings and pose
 * last agreed on are kept in pushed_, syncedPosition_ and syncedRotation_, so a difference means
 * game code made a change. Before a step PushSettings and PushPose send such changes, and
 * afterwards PullState reads the result and renews the records. The body exists only between
 * OnEnable and OnDisable; the push and pull methods expect it, while the calls for game code check
 * for it.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/engine.h"
#include "engine/physics/box2d_util.h"
#include "engine/physics/physics.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace eng {

ENG_REGISTER_COMPONENT(Rigidbody);

namespace {
b2BodyType ToB2(BodyType type) {
  switch (type) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    case BodyType::Dynamic: break;
  }
  return b2_dynamicBody;
}
}  // namespace

void Rigidbody::Reflect(Fields& f) {
  f("bodyType", bodyType);
  f("gravityScale", gravityScale);
  f("mass", mass);
  f("linearDamping", linearDamping);
  f("angularDamping", angularDamping);
  f("freezeRotation", freezeRotation);
  f("velocity", velocity);
  f("angularVelocity", angularVelocity);
}

void Rigidbody::OnEnable() { GetEngine().GetPhysics().Add(*this); }
void Rigidbody::OnDisable() { GetEngine().GetPhysics().Remove(*this); }

void Rigidbody::AddForce(Vec2 force) {
  if (!body_) return;
  // Fields set earlier in the same frame must arrive first: Box2D ignores a force on a body that
  // is not dynamic yet.
  PushSettings();
  body_->ApplyForceToCenter(eng::ToB2(force), true);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
  if (!body_) return;
  PushSettings();
  body_->ApplyLinearImpulseToCenter(eng::ToB2(impulse), true);
  // Read back at once, so game code that goes on to scale the velocity starts from the new value
  // and not the old one.
  velocity = FromB2(body_->GetLinearVelocity());
  pushed_.velocity = velocity;
}

void Rigidbody::SetBodyType(BodyType type) {
  bodyType = type;
  if (body_) PushSettings();
}

bool Rigidbody::IsSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody::WakeUp() {
  if (body_) body_->SetAwake(true);
}

Rigidbody::Settings Rigidbody::Current() const {
  return {bodyType, gravityScale, mass, linearDamping, angularDamping, freezeRotation, velocity, angularVelocity};
}

void Rigidbody::CreateBody(b2World& world) {
  const Transform& t = GetTransform();
  b2BodyDef def;
  def.type = ToB2(bodyType);
  def.position = eng::ToB2(t.Position().xy());
  def.angle = t.Rotation() * kDegToRad;
  def.gravityScale = gravityScale;
  def.linearDamping = linearDamping;
  def.angularDamping = angularDamping;
  def.fixedRotation = freezeRotation;
  def.linearVelocity = eng::ToB2(velocity);
  def.angularVelocity = freezeRotation ? 0 : angularVelocity * kDegToRad;
  body_ = world.CreateBody(&def);
  pushed_ = Current();
  syncedPosition_ = t.Position().xy();
  syncedRotation_ = t.Rotation();
  massDirty_ = true;
}

void Rigidbody::DestroyBody() {
  WakeNeighbours(*body_);
  body_->GetWorld()->DestroyBody(body_);
  body_ = nullptr;
}

void Rigidbody::PushSettings() {
  const Settings now = Current();
  // The type goes first because Box2D ignores a velocity given to a static body. A change from
  // static to dynamic along with a new velocity would otherwise lose the velocity.
  if (now.bodyType != pushed_.bodyType) {
    body_->SetType(ToB2(now.bodyType));
    massDirty_ = true;
  }
  if (now.gravityScale != pushed_.gravityScale) {
    body_->SetGravityScale(now.gravityScale);
    body_->SetAwake(true);  // a resting body would not notice otherwise
  }
  if (now.linearDamping != pushed_.linearDamping) body_->SetLinearDamping(now.linearDamping);
  if (now.angularDamping != pushed_.angularDamping) body_->SetAngularDamping(now.angularDamping);
  if (now.mass != pushed_.mass) massDirty_ = true;
  if (now.velocity != pushed_.velocity) body_->SetLinearVelocity(eng::ToB2(now.velocity));
  // Box2D keeps spinning a fixed-rotation body at any angular velocity it is given.
  if (now.angularVelocity != pushed_.angularVelocity && !now.freezeRotation)
    body_->SetAngularVelocity(now.angularVelocity * kDegToRad);
  if (now.freezeRotation != pushed_.freezeRotation) {
    body_->SetFixedRotation(now.freezeRotation);  // which also stops any spin
    massDirty_ = true;
  }
  // A static body keeps no velocity: read back what the body accepted.
  velocity = FromB2(body_->GetLinearVelocity());
  angularVelocity = body_->GetAngularVelocity() * kRadToDeg;
  // Recorded after the read-back, so a velocity the body refused does not count as a fresh change
  // at the next push.
  pushed_ = Current();
}

void Rigidbody::PushPose() {
  const Transform& t = GetTransform();
  Vec2 position = t.Position().xy();
  float rotation = t.Rotation();
  // Exact comparison works because PullState stores the pose as the transform returns it, so the
  // solver's own movement is not mistaken for a move by game code.
  if (position == syncedPosition_ && rotation == syncedRotation_) return;
  WakeNeighbours(*body_);  // bodies resting against it where it was
  body_->SetTransform(eng::ToB2(position), rotation * kDegToRad);
  body_->SetAwake(true);
  WakeNeighbours(*body_);  // and where it is now
  syncedPosition_ = position;
  syncedRotation_ = rotation;
}

void Rigidbody::RecordStepStart() {
  stepStartPosition_ = FromB2(body_->GetPosition());
  stepStartAngle_ = body_->GetAngle();
}

void Rigidbody::PullState() {
  if (bodyType == BodyType::Static) return;
  Vec2 position = FromB2(body_->GetPosition());
  float angle = body_->GetAngle();
  // An unmoved body leaves its transform untouched, and one that only slides keeps its rotation
  // free of rounding from the conversion to degrees.
  if (position != stepStartPosition_ || angle != stepStartAngle_) {
    Transform& t = GetTransform();
    t.SetPosition({position.x, position.y, t.Position().z});
    if (angle != stepStartAngle_) t.SetRotation(angle * kRadToDeg);
    syncedPosition_ = t.Position().xy();
    syncedRotation_ = t.Rotation();
  }
  velocity = FromB2(body_->GetLinearVelocity());
  angularVelocity = body_->GetAngularVelocity() * kRadToDeg;
  pushed_.velocity = velocity;
  pushed_.angularVelocity = angularVelocity;
}

void Rigidbody::ApplyMass() {
  massDirty_ = false;
  // Starts again from the fixture densities, so earlier scaling does not build up. A mass field of
  // zero or less keeps this result.
  body_->ResetMassData();
  if (bodyType != BodyType::Dynamic || mass <= 0) return;
  b2MassData data;
  body_->GetMassData(&data);
  if (data.mass <= 0) return;
  // Scaling the density scales the rotational inertia alike.
  data.I *= mass / data.mass;
  // Replaced after the inertia, which needs the old mass: 4 computed with inertia 2, set to 10,
  // gives a factor of 2.5 and inertia 5.
  data.mass = mass;
  body_->SetMassData(&data);
}

}  // namespace eng
