#pragma once
// A stage for playing one of the first four levels from its real template, with a goal icon and a
// StageController to end the level.
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/stage_controller.h"
#include "tests/game/support/level_play.h"

namespace first_levels {

// How far above the finger the lifted drags (the face, the noodles, the hat) carry their object.
inline constexpr float kLift = 1.5f;

class FirstLevelStage : public testing_support::LevelPlay {
 public:
  explicit FirstLevelStage(int number) {
    AddMainCamera();
    eng::GameObject* stageObject = engine->CreateObject("Stage");
    stage = stageObject->AddComponent<game::StageController>();
    AddFinding(*stageObject);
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
  std::string GoalPicture() const { return goalPicture->sprite.name; }

  game::StageController* stage = nullptr;
  eng::SpriteRenderer* goalPicture = nullptr;
  eng::GameObject* level = nullptr;
};

}  // namespace first_levels
