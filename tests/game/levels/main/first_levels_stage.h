#pragma once
// A stage for playing one of the first four levels from its real template: the main camera at 8
// units half-height on a 1080 × 1920 screen, the stage's Hand with the real hand templates, Sounds,
// TargetController with the green ring and a goal icon, a StageController to end the level, and
// one finger that presses, moves and lifts through input injection, as a player's would.
#include <string>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"
#include "game/levels/framework/hand.h"
#include "game/levels/framework/sounds.h"
#include "game/levels/framework/target_controller.h"
#include "tests/game/levels/level_stage.h"
#include "tests/support/test_engine.h"

namespace first_levels {

// How far above the finger the lifted drags (the face, the noodles, the hat) carry their object.
inline constexpr float kLift = 1.5f;

class FirstLevelStage {
 public:
  explicit FirstLevelStage(int number) : sfx(*engine) {
    game::GlobalController::ResetStatics();
    eng::GameObject* cam = engine->CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    camera = cam->AddComponent<eng::Camera>();
    camera->isMain = true;
    camera->orthographicSize = 8;

    eng::GameObject* stageObject = engine->CreateObject("Stage");
    stage = stageObject->AddComponent<game::StageController>();
    auto* sounds = stageObject->AddComponent<game::Sounds>();
    sounds->tapSfx = "tap";
    sounds->foundSfx = "found";
    auto* hands = stageObject->AddComponent<game::Hand>();
    hands->hand = {"Hands/Hand"};
    hands->handPress = {"Hands/HandPress"};
    targets = stageObject->AddComponent<game::TargetController>();
    targets->Circle_Green_Pref = {"Effects/FoundRing"};
    targets->Circle_Duration = 0.5f;
    // The single goal icon: a frame and, as its holder's second child, the picture.
    eng::GameObject* holder = engine->CreateObject("GoalIcon", stageObject);
    targets->target.Reset(engine->CreateObject("Frame", holder));
    goalPicture = engine->CreateObject("Picture", holder)->AddComponent<eng::SpriteRenderer>();

    // A level starts well after the game does (the splash screen comes first); a tap that was
    // off when pressed measures from 0 and must not pass for a quick one.
    engine.RunFor(1);
    level = engine->Instantiate("StageLevel/Level_" + std::to_string(number), stageObject);
    engine.Step(2);  // the level's first frames: Start, then the first Update
  }

  // The level's object at PATH from its root; fails the test when there is none.
  eng::GameObject* Find(const std::string& path) const {
    eng::GameObject* o = level->Find(path);
    EXPECT_NE(o, nullptr) << "no " << path << " in " << level->Name();
    return o;
  }
  template <class T>
  T* Script() const {
    return level->GetComponentInChildren<T>();
  }
  eng::Vec2 At(const std::string& path) const { return Find(path)->GetTransform().Position().xy(); }

  void Down(eng::Vec2 world) { engine->GetInput().InjectPointerDown(0, camera->WorldToScreen(world)); engine.Step(); }
  void Move(eng::Vec2 world) { engine->GetInput().InjectPointerMove(0, camera->WorldToScreen(world)); engine.Step(); }
  void Up(eng::Vec2 world) { engine->GetInput().InjectPointerUp(0, camera->WorldToScreen(world)); engine.Step(); }
  // Presses at FROM and moves to TO over a few frames, still holding.
  void Hold(eng::Vec2 from, eng::Vec2 to, int frames = 8) {
    Down(from);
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

  // The level has reported its find: the found sound played and the ring took the found object.
  bool Passed() const { return sfx.Count("found") > 0; }
  bool FoundObjectIs(const eng::GameObject* o) const {
    return targets->Circle_1 && o && o->Parent() == targets->Circle_1.Get();
  }
  std::string GoalPicture() const { return goalPicture->sprite.name; }

  testing_support::TestEngine engine;
  level_test::RecordingSfx sfx;
  eng::Camera* camera = nullptr;
  game::StageController* stage = nullptr;
  game::TargetController* targets = nullptr;
  eng::SpriteRenderer* goalPicture = nullptr;
  eng::GameObject* level = nullptr;
};

}  // namespace first_levels
