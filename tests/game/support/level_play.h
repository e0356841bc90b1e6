#pragma once
// What a test needs to play a level on its real template: a fresh engine with its sounds recorded,
// the main camera at 8 units half-height on a 1080 × 1920 screen, the stage's hint hands, Sounds and
// target finding with the green ring, and one finger that presses, moves and lifts through input
// injection, as a player's would.
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "game/levels/framework/hand.h"
#include "game/levels/framework/sounds.h"
#include "game/levels/framework/target_controller.h"
#include "tests/game/levels/level_stage.h"
#include "tests/support/test_engine.h"

namespace testing_support {

class LevelPlay {
 public:
  LevelPlay() : sfx(*engine) {}

  void AddMainCamera() {
    eng::GameObject* cam = engine->CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    camera = cam->AddComponent<eng::Camera>();
    camera->isMain = true;
    camera->orthographicSize = 8;
  }
  // The hint hands, the tap and found sounds and the target finding, added to the stage.
  void AddFinding(eng::GameObject& stage) {
    auto* sounds = stage.AddComponent<game::Sounds>();
    sounds->tapSfx = "tap";
    sounds->foundSfx = "found";
    auto* hands = stage.AddComponent<game::Hand>();
    hands->hand = {"Hands/Hand"};
    hands->handPress = {"Hands/HandPress"};
    targets = stage.AddComponent<game::TargetController>();
    targets->Circle_Green_Pref = {"Effects/FoundRing"};
    targets->Circle_Duration = 0.5f;
  }

  void Down(eng::Vec2 world) { engine->GetInput().InjectPointerDown(0, camera->WorldToScreen(world)); engine.Step(); }
  void Move(eng::Vec2 world) { engine->GetInput().InjectPointerMove(0, camera->WorldToScreen(world)); engine.Step(); }
  void Up(eng::Vec2 world) { engine->GetInput().InjectPointerUp(0, camera->WorldToScreen(world)); engine.Step(); }
  // Presses at FROM and moves to TO over a few frames, still holding.
  void Hold(eng::Vec2 from, eng::Vec2 to, int frames = 8) {
    Down(from);
    MoveTo(from, to, frames);
  }
  // Moves a held finger from FROM to TO over a few frames.
  void MoveTo(eng::Vec2 from, eng::Vec2 to, int frames = 8) {
    for (int i = 1; i <= frames; ++i) Move(from + (to - from) * (static_cast<float>(i) / frames));
  }
  void DragAndDrop(eng::Vec2 from, eng::Vec2 to) {
    Hold(from, to);
    Up(to);
  }
  // A quick press and release, as a finger's tap.
  void Tap(eng::Vec2 world) {
    Down(world);
    Up(world);
  }
  void RunFor(double seconds) { engine.RunFor(seconds); }
  double Now() { return engine->GetTime().time; }

  // The level has reported its find: the found sound played and the ring took the found object.
  bool Passed() const { return sfx.Count("found") > 0; }
  bool FoundObjectIs(const eng::GameObject* o) const {
    return targets->Circle_1 && o && o->Parent() == targets->Circle_1.Get();
  }

  TestEngine engine;
  level_test::RecordingSfx sfx;
  eng::Camera* camera = nullptr;
  game::TargetController* targets = nullptr;
};

}  // namespace testing_support
