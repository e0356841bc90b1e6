#pragma once
// The one fixture for playing levels: a fresh engine with its sounds and haptics recorded, the main
// camera at 8 units half-height on a 1080 × 1920 screen (120 pixels per unit), the stage's
// StageController, Sounds, hint hands and phone icons and target finding with its ring, and one
// finger that presses, moves and lifts through input injection, as a player's would: each finger
// event takes the frame it lands in. It is made inside a game test (GameTest), whose reset of all
// process state comes first. What it plays:
//   LevelPlay s;               an empty level object for framework tests to build in (the small
//                              test content, whose hands and ring have names of their own)
//   LevelPlay s{Placed{N}};    StageLevel/Level_N of the game, placed in the stage as it is, a second
//                              into the game, with a single goal icon
//   LevelPlay s{PlacedAt{P}};  the same with the template at path P (a special level's)
//   LevelPlay s{Visited{N}};   StageLevel/Level_N placed by the stage flow from the level catalogue,
//                              with the interface controller and level 7's title number in the world
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/platform/haptics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/levels/framework/hand.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/sounds.h"
#include "game/levels/framework/target_controller.h"
#include "game/levels/main/level_07_number_7.h"
#include "game/presentation/haptic_controller.h"
#include "game/presentation/sound_effects.h"
#include "game/ui/game_ui_controller.h"
#include "game/ui/in_game_bar.h"
#include "tests/support/test_engine.h"

namespace testing_support {

// How far above the finger the lifted drags (a face, the noodles, the hat) carry their object.
inline constexpr float kLift = 1.5f;
// Where the stage shows the 7 of level 7's title.
inline constexpr eng::Vec2 kTitleSeven{0.62f, 7.08f};

// Every sound the game asks for, with the game time it was asked at.
class RecordingSfx : public game::SoundEffects {
 public:
  struct Played {
    std::string clip;
    double at;
  };
  explicit RecordingSfx(eng::Engine& engine) : engine_(engine) { game::Sfx::Register(this); }
  ~RecordingSfx() override { game::Sfx::Unregister(this); }
  void PlaySingle(const std::string& clip, float, bool, float) override { played.push_back({clip, engine_.GetTime().time}); }
  int Count(const std::string& clip) const {
    int n = 0;
    for (const Played& p : played) n += p.clip == clip;
    return n;
  }
  std::vector<Played> played;

 private:
  eng::Engine& engine_;
};

// Every haptic effect the game asks the platform for.
class RecordingHaptics : public eng::Haptics {
 public:
  explicit RecordingHaptics(std::vector<eng::HapticEffect>& played) : played_(played) {}
  void Play(eng::HapticEffect effect) override { played_.push_back(effect); }

 private:
  std::vector<eng::HapticEffect>& played_;
};

struct Placed {
  int number;
};
struct PlacedAt {
  std::string path;
};
struct Visited {
  int number;
};

class LevelPlay {
 public:
  LevelPlay() : LevelPlay(TRICKSTER_TEST_DATA_DIR "/levels", "Stage/Ring") {
    engine.Step(2);  // the stage flow's start sequence settles
    level = engine->CreateObject("Level");
  }

  explicit LevelPlay(Placed placed) : LevelPlay(PlacedAt{LevelPath(placed.number)}) {}

  explicit LevelPlay(PlacedAt placed) : LevelPlay(TRICKSTER_CONTENT_DIR, "Effects/FoundRing") {
    AddGoalIcon();
    // A level starts well after the game does (the splash screen comes first); a tap that was
    // off when pressed measures from 0 and must not pass for a quick one.
    engine.RunFor(1);
    level = engine->Instantiate(placed.path, stageObject);
    engine.Step(2);  // the level's first frames: Start, then the first Update
  }

  explicit LevelPlay(Visited visited) : LevelPlay(TRICKSTER_CONTENT_DIR, "Effects/FoundRing") {
    game::GlobalController::CurrentLevelIndex = visited.number;
    stage->noHomeScreen = true;
    stage->useSavedLevel = false;
    stageObject->AddComponent<game::LevelController>()->levelPrefabPath = "StageLevel/";
    AddGoalIcon();
    AddInterfaceWithTheTitlesSeven();
    engine.Step(4);  // the start sequence places the level, sets it up, starts it, and it starts
    if (game::LevelController* levels = game::LevelController::Instance(); levels && levels->Level)
      level = &levels->Level->Object();
  }

  ~LevelPlay() { game::HapticController::SetHaptics(nullptr); }

  static std::string LevelPath(int number) { return "StageLevel/Level_" + std::to_string(number); }

  // ---- The level ------------------------------------------------------------------------------
  // The level's object at PATH from its root; fails the test when there is none.
  eng::GameObject* Find(const std::string& path) const {
    eng::GameObject* o = level ? level->Find(path) : nullptr;
    EXPECT_NE(o, nullptr) << "no " << path << " in " << (level ? level->Name() : "a level never placed");
    return o;
  }
  eng::Vec2 At(const std::string& path) const { return Find(path)->GetTransform().Position().xy(); }
  template <class T>
  T* Script() const {
    return level ? level->GetComponentInChildren<T>(true) : nullptr;
  }
  game::SingleLevelController* Root() const { return level ? level->GetComponent<game::SingleLevelController>() : nullptr; }
  std::string GoalPicture() const { return goalPicture ? goalPicture->sprite.name : ""; }

  // A 1 × 1 touchable box at a world point, under the level.
  eng::GameObject* Box(const std::string& name, eng::Vec3 at) {
    eng::GameObject* o = engine->CreateObject(name, level);
    o->GetTransform().SetPosition(at);
    o->AddComponent<eng::BoxCollider>();
    return o;
  }
  // An empty node at a world point, under the level.
  eng::GameObject* Point(const std::string& name, eng::Vec2 at) {
    eng::GameObject* o = engine->CreateObject(name, level);
    o->GetTransform().SetPosition({at, 0});
    return o;
  }

  // ---- The finger -------------------------------------------------------------------------------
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
  // Presses at FROM, goes to a point 3 units from TO on the side SIDE (a unit direction), and
  // comes straight in to TO, still holding: what the finger carries nears its end from that side
  // only, so a level's distance check sees the closest approach at the end.
  void HoldComingFrom(eng::Vec2 side, eng::Vec2 from, eng::Vec2 to) {
    const eng::Vec2 far = to + side * 3;
    Hold(from, far);
    MoveTo(far, to);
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

  // ---- Time -------------------------------------------------------------------------------------
  double Now() { return engine->GetTime().time; }
  void RunFor(double seconds) { engine.RunFor(seconds); }
  // Runs frames until the game clock reaches T.
  void RunUntil(double t) {
    while (Now() < t - 1e-6) engine.Step();
  }

  // ---- The find ---------------------------------------------------------------------------------
  // The level has reported its find: the found sound played and the ring took the found object.
  bool Passed() const { return sfx.Count("found") > 0; }
  bool FoundObjectIs(const eng::GameObject* o) const {
    return targets->Circle_1 && o && o->Parent() == targets->Circle_1.Get();
  }

  TestEngine engine;
  RecordingSfx sfx;
  std::vector<eng::HapticEffect> haptics;
  eng::Camera* camera = nullptr;
  eng::GameObject* stageObject = nullptr;
  game::StageController* stage = nullptr;
  game::Sounds* sounds = nullptr;
  game::Hand* hand = nullptr;
  game::TargetController* targets = nullptr;
  game::GameUIController* ui = nullptr;
  eng::SpriteRenderer* goalPicture = nullptr;
  eng::GameObject* level = nullptr;

 private:
  LevelPlay(const char* contentDir, const char* ring) : engine(contentDir), sfx(*engine) {
    game::HapticController::SetHaptics(std::make_unique<RecordingHaptics>(haptics));
    eng::GameObject* cam = engine->CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    camera = cam->AddComponent<eng::Camera>();
    camera->isMain = true;
    camera->orthographicSize = 8;

    stageObject = engine->CreateObject("Stage");
    stage = stageObject->AddComponent<game::StageController>();
    sounds = stageObject->AddComponent<game::Sounds>();
    sounds->tapSfx = "tap";
    sounds->foundSfx = "found";
    hand = stageObject->AddComponent<game::Hand>();
    hand->hand = {"Hands/Hand"};
    hand->handPress = {"Hands/HandPress"};
    hand->icon_phone_rotation = {"Hands/PhoneRotation"};
    hand->icon_phone_rotation_horizontally = {"Hands/PhoneRotationHorizontally"};
    hand->icon_phone_shake = {"Hands/PhoneShake"};
    targets = stageObject->AddComponent<game::TargetController>();
    targets->Circle_Green_Pref = {ring};
    targets->Circle_Duration = 0.5f;
  }

  // The single goal icon: a frame and, as its holder's second child, the picture.
  void AddGoalIcon() {
    eng::GameObject* holder = engine->CreateObject("GoalIcon", stageObject);
    targets->target.Reset(engine->CreateObject("Frame", holder));
    goalPicture = engine->CreateObject("Picture", holder)->AddComponent<eng::SpriteRenderer>();
  }

  // The interface controller, with level 7's title number standing in the world where the stage
  // shows it.
  void AddInterfaceWithTheTitlesSeven() {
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
  }
};

}  // namespace testing_support
