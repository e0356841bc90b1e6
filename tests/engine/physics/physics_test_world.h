#pragma once
// Builders for physics tests: boxes, circles and bodies placed in world units, and a component
// that writes down every contact message its object receives.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/test_engine.h"

namespace physics_test {

using Journal = std::vector<std::string>;

// Writes "Name.TriggerEnter(Other)" and the like into a shared journal; ON_MESSAGE, when set,
// runs after each entry is written.
class ContactRecorder : public eng::Component {
  ENG_COMPONENT(ContactRecorder)
 public:
  explicit ContactRecorder(Journal* journal) : journal_(journal) {}
  std::function<void(eng::Collider& other)> onMessage;

  void OnTriggerEnter(eng::Collider& other) override { Note("TriggerEnter", other); }
  void OnTriggerExit(eng::Collider& other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(eng::Collider& other) override { Note("CollisionEnter", other); }
  void OnCollisionExit(eng::Collider& other) override { Note("CollisionExit", other); }

 private:
  void Note(const char* what, eng::Collider& other) {
    journal_->push_back(fmt::format("{}.{}({})", Object().Name(), what, other.Object().Name()));
    if (onMessage) onMessage(other);
  }
  Journal* journal_;
};

class World {
 public:
  template <class C = eng::BoxCollider>
  C* Collider(const std::string& name, eng::Vec2 at, eng::GameObject* parent = nullptr) {
    eng::GameObject* o = engine->CreateObject(name, parent);
    o->GetTransform().SetPosition(eng::Vec3(at, 0));
    return o->AddComponent<C>();
  }
  template <class C = eng::BoxCollider>
  eng::Rigidbody* Body(const std::string& name, eng::Vec2 at, eng::BodyType type = eng::BodyType::Dynamic) {
    C* c = Collider<C>(name, at);
    auto* rb = c->Object().template AddComponent<eng::Rigidbody>();
    rb->bodyType = type;
    return rb;
  }
  ContactRecorder* Record(eng::Component* on) { return on->Object().AddComponent<ContactRecorder>(&journal); }
  eng::Physics& physics() { return engine->GetPhysics(); }
  float Y(eng::Component* c) const { return c->GetTransform().Position().y; }

  testing_support::TestEngine engine;
  Journal journal;
};

}  // namespace physics_test
