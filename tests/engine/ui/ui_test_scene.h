#pragma once
// A screen-space canvas on a fresh engine (1080 × 1920 unless told otherwise), boxes laid out in
// canvas units, and pointer input through the real input path, one frame per step.
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/test_engine.h"

namespace ui_test {

class UiScene {
 public:
  explicit UiScene(eng::Vec2 screen = {1080, 1920}) {
    engine->SetScreenSize(screen);
    canvasObject = engine->CreateObject("Canvas");
    canvas = canvasObject->AddComponent<eng::Canvas>();
  }

  // A SIZE box centred at AT (canvas units from the parent's centre).
  eng::GameObject* Box(const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::GameObject* parent = nullptr) {
    eng::GameObject* o = engine->CreateObject(name, parent ? parent : canvasObject);
    auto* rect = o->AddComponent<eng::UIRect>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return o;
  }

  // Canvas units of a screen-space canvas to screen pixels.
  eng::Vec2 Screen(eng::Vec2 canvasPoint) const { return canvas->CanvasToScreen().Apply(canvasPoint); }

  void Press(eng::Vec2 screen, int id = 0) {
    engine->GetInput().InjectPointerDown(id, screen);
    engine.Step();
  }
  void MoveTo(eng::Vec2 screen, int id = 0) {
    engine->GetInput().InjectPointerMove(id, screen);
    engine.Step();
  }
  void Release(eng::Vec2 screen, int id = 0) {
    engine->GetInput().InjectPointerUp(id, screen);
    engine.Step();
  }
  void Tap(eng::Vec2 screen) {
    Press(screen);
    Release(screen);
  }

  // A main camera at the origin seeing 8 units up and down (120 pixels per unit on 1920 rows).
  eng::Camera* AddCamera() {
    eng::GameObject* o = engine->CreateObject("Camera");
    o->GetTransform().SetLocalPosition({0, 0, -10});
    auto* camera = o->AddComponent<eng::Camera>();
    camera->isMain = true;
    return camera;
  }

  testing_support::TestEngine engine;
  eng::GameObject* canvasObject;
  eng::Canvas* canvas;
};

}  // namespace ui_test
