#pragma once
// A world for pointer tests: the main camera at the origin, 8 units half-height on the 1080 × 1920
// screen (120 pixels per unit), boxes placed in world units, and a component that writes down
// every pointer message its object receives.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "tests/support/test_engine.h"

namespace pointer_test {

using Journal = std::vector<std::string>;

// Writes "Name.Down#id", "Name.Drag#id" and "Name.Up#id" into a shared journal.
class PointerRecorder : public eng::Component {
  ENG_COMPONENT(PointerRecorder)
 public:
  explicit PointerRecorder(Journal* journal) : journal_(journal) {}
  std::vector<eng::PointerEvent> events;

  void OnPointerDown(const eng::PointerEvent& e) override { Note("Down", e); }
  void OnPointerDrag(const eng::PointerEvent& e) override { Note("Drag", e); }
  void OnPointerUp(const eng::PointerEvent& e) override { Note("Up", e); }

 private:
  void Note(const char* what, const eng::PointerEvent& e) {
    events.push_back(e);
    journal_->push_back(fmt::format("{}.{}#{}", Object().Name(), what, e.pointerId));
  }
  Journal* journal_;
};

class PointerScene {
 public:
  PointerScene() {
    eng::GameObject* cam = engine->CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    camera = cam->AddComponent<eng::Camera>();
    camera->isMain = true;
  }

  // A 1 × 1 box at a world position, recording into the journal.
  eng::GameObject* Box(const std::string& name, eng::Vec3 at, eng::GameObject* parent = nullptr) {
    eng::GameObject* o = engine->CreateObject(name, parent);
    o->GetTransform().SetPosition(at);
    o->AddComponent<eng::BoxCollider>();
    o->AddComponent<PointerRecorder>(&journal);
    return o;
  }

  eng::Vec2 ScreenOf(eng::Vec2 world) const { return camera->WorldToScreen(world); }
  eng::Input& input() { return engine->GetInput(); }

  testing_support::TestEngine engine;
  eng::Camera* camera = nullptr;
  Journal journal;
};

}  // namespace pointer_test
