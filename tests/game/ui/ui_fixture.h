#pragma once
// A fresh engine for interface tests, beside the fresh process state of their base fixture
// (GameTest): an in-memory preference store, a screen-space canvas at the design size, and
// pointer input through the real input path, one frame per step.
#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "tests/support/test_engine.h"

namespace ui_testing {

class UiFixture {
 public:
  UiFixture() { engine->SetPrefs(eng::PrefStore::InMemory()); }

  // A screen-space canvas, made on first use.
  eng::GameObject* Canvas() {
    if (!canvas_) {
      canvas_ = engine->CreateObject("Canvas");
      canvas_->AddComponent<eng::Canvas>();
    }
    return canvas_;
  }
  eng::GameObject* Place(const std::string& templatePath) {
    eng::GameObject* o = engine->Instantiate(templatePath, Canvas());
    engine.Step();
    return o;
  }

  void Press(eng::Vec2 at) { Input(&eng::Input::InjectPointerDown, at); }
  void MoveTo(eng::Vec2 at) { Input(&eng::Input::InjectPointerMove, at); }
  void Release(eng::Vec2 at) { Input(&eng::Input::InjectPointerUp, at); }
  void Tap(eng::Vec2 at) {
    Press(at);
    Release(at);
  }
  eng::PrefStore& Prefs() { return *engine->GetPrefs(); }

  testing_support::TestEngine engine;

 private:
  void Input(void (eng::Input::*inject)(int, eng::Vec2), eng::Vec2 at) {
    (engine->GetInput().*inject)(0, at);
    engine.Step();
  }
  eng::GameObject* canvas_ = nullptr;
};

}  // namespace ui_testing
