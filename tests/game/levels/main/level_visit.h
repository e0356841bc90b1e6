#pragma once
// One visit of a level, placed by the stage flow from its real template: a stage with the stage
// flow (straight into play) and the level catalogue, and the interface controller with level 7's
// title number standing in the world as the stage shows it.
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/text/text_renderer.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_07_number_7.h"
#include "game/ui/game_ui_controller.h"
#include "tests/game/support/level_play.h"

namespace level_visit {

// Where the stage shows the 7 of level 7's title.
inline constexpr eng::Vec2 kTitleSeven{0.62f, 7.08f};

class LevelVisit : public testing_support::LevelPlay {
 public:
  explicit LevelVisit(int number) {
    game::GlobalController::CurrentLevelIndex = number;
    AddMainCamera();
    eng::GameObject* stageObject = engine->CreateObject("Stage");
    stage = stageObject->AddComponent<game::StageController>();
    stage->noHomeScreen = true;
    stage->useSavedLevel = false;
    stageObject->AddComponent<game::LevelController>()->levelPrefabPath = "StageLevel/";
    AddFinding(*stageObject);

    eng::GameObject* uiObject = engine->CreateObject("GameUI");
    ui = uiObject->AddComponent<game::GameUIController>();
    auto* bar = uiObject->AddComponent<game::InGameBar>();
    ui->inGameBar.Reset(bar);
    eng::GameObject* frame = engine->CreateObject("Level7Frame", uiObject);
    frame->GetTransform().SetPosition({0, kTitleSeven.y, 0});
    frame->SetActive(false);
    eng::GameObject* seven = engine->CreateObject("Number", frame);
    seven->GetTransform().SetPosition({kTitleSeven, 0});
    auto* text = seven->AddComponent<eng::TextRenderer>();
    text->fontSize = 0.6f;
    seven->AddComponent<eng::BoxCollider>()->size = {1.2f, 1.2f};
    seven->AddComponent<game::Number_7>();
    bar->level7.Reset(text);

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

  game::StageController* stage = nullptr;
  game::GameUIController* ui = nullptr;
  eng::GameObject* level = nullptr;
};

}  // namespace level_visit
