#pragma once
// One visit of a level, placed by the stage flow from its real template: the main camera at 8
// units half-height on a 1080 × 1920 screen; a stage with the stage flow (straight into play),
// the level catalogue, the real hint hands, Sounds and target finding with the green ring; the
// interface controller with level 7's title number standing in the world as the stage shows it;
// and one finger that presses, moves and lifts through input injection, as a player's would.
#include <string>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/text/text_renderer.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/levels/framework/hand.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/sounds.h"
#include "game/levels/framework/target_controller.h"
#include "game/levels/main/level_07_number_7.h"
#include "game/ui/game_ui_controller.h"
#include "tests/game/levels/level_stage.h"
#include "tests/support/test_engine.h"

namespace level_visit {

// Where the stage shows the 7 of level 7's title.
inline constexpr eng::Vec2 kTitleSeven{0.62f, 7.08f};

class LevelVisit {
 public:
  explicit LevelVisit(int number) : sfx(*engine) {
    game::GlobalController::ResetStatics();
    game::GlobalController::CurrentLevelIndex = number;
    eng::GameObject* cam = engine->CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    camera = cam->AddComponent<eng::Camera>();
    camera->isMain = true;
    camera->orthographicSize = 8;

    eng::GameObject* stageObject = engine->CreateObject("Stage");
    stage = stageObject->AddComponent<game::StageController>();
    stage->noHomeScreen = true;
    stage->useSavedLevel = false;
    stageObject->AddComponent<game::LevelController>()->levelPrefabPath = "StageLevel/";
    auto* sounds = stageObject->AddComponent<game::Sounds>();
    sounds->tapSfx = "tap";
    sounds->foundSfx = "found";
    auto* hands = stageObject->AddComponent<game::Hand>();
    hands->hand = {"Hands/Hand"};
    hands->handPress = {"Hands/HandPress"};
    targets = stageObject->AddComponent<game::TargetController>();
    targets->Circle_Green_Pref = {"Effects/FoundRing"};
    targets->Circle_Duration = 0.5f;

    eng::GameObject* uiObject = engine->CreateObject("GameUI");
    ui = uiObject->AddComponent<game::GameUIController>();
    eng::GameObject* frame = engine->CreateObject("Level7Frame", uiObject);
    frame->GetTransform().SetPosition({0, kTitleSeven.y, 0});
    frame->SetActive(false);
    eng::GameObject* seven = engine->CreateObject("Number", frame);
    seven->GetTransform().SetPosition({kTitleSeven, 0});
    auto* text = seven->AddComponent<eng::TextRenderer>();
    text->fontSize = 0.6f;
    seven->AddComponent<eng::BoxCollider>()->size = {1.2f, 1.2f};
    seven->AddComponent<game::Number_7>();
    ui->level7.Reset(text);

    engine.Step(4);  // the start sequence places the level, sets it up, starts it, and it starts
    if (game::LevelController* levels = game::LevelController::Instance(); levels && levels->Level)
      level = &levels->Level->Object();
  }

  // The level's object at PATH from its root; fails the test when there is none.
  eng::GameObject* Find(const std::string& path) const {
    eng::GameObject* o = level ? level->Find(path) : nullptr;
    EXPECT_NE(o, nullptr) << "no " << path << " in level " << game::GlobalController::CurrentLevelIndex;
    return o;
  }
  template <class T>
  T* Script() const {
    return level ? level->GetComponentInChildren<T>(true) : nullptr;
  }
  game::SingleLevelController* Root() const { return level ? level->GetComponent<game::SingleLevelController>() : nullptr; }
  eng::Vec2 At(const std::string& path) const { return Find(path)->GetTransform().Position().xy(); }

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

  testing_support::TestEngine engine;
  level_test::RecordingSfx sfx;
  eng::Camera* camera = nullptr;
  game::StageController* stage = nullptr;
  game::TargetController* targets = nullptr;
  game::GameUIController* ui = nullptr;
  eng::GameObject* level = nullptr;
};

}  // namespace level_visit
