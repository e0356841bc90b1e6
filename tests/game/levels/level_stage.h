#pragma once
// A stage for level framework tests: the main camera at 8 units half-height on a 1080 × 1920
// screen (120 pixels per unit), the stage's Hand, Sounds and TargetController, a StageController
// to end the level, recording sound and haptics, and fingers that press, move and lift through the
// input system's injection, as a player's would.
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "game/core/stage_controller.h"
#include "game/levels/framework/hand.h"
#include "game/levels/framework/sounds.h"
#include "game/levels/framework/target_controller.h"
#include "engine/platform/haptics.h"
#include "game/presentation/haptic_controller.h"
#include "game/presentation/sound_effects.h"
#include "tests/support/test_engine.h"

namespace level_test {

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

class LevelStage {
 public:
  LevelStage() : sfx(*engine) {
    game::HapticController::SetHaptics(std::make_unique<RecordingHaptics>(haptics));
    eng::GameObject* cam = engine->CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    camera = cam->AddComponent<eng::Camera>();
    camera->isMain = true;

    eng::GameObject* stageObject = engine->CreateObject("Stage");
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
    targets->Circle_Green_Pref = {"Stage/Ring"};
    targets->Circle_Duration = 0.5f;
    level = engine->CreateObject("Level");
    engine.Step(2);  // the stage flow's start sequence settles
  }

  ~LevelStage() { game::HapticController::SetHaptics(nullptr); }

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

  eng::Vec2 Screen(eng::Vec2 world) const { return camera->WorldToScreen(world); }
  // Finger 0 (the primary button) goes down, moves or lifts at a world point in the next frame.
  void Down(eng::Vec2 world, int finger = 0) { engine->GetInput().InjectPointerDown(finger, Screen(world)); }
  void Move(eng::Vec2 world, int finger = 0) { engine->GetInput().InjectPointerMove(finger, Screen(world)); }
  void Up(eng::Vec2 world, int finger = 0) { engine->GetInput().InjectPointerUp(finger, Screen(world)); }
  // Press at FROM, move to TO over a few frames, still holding.
  void DragTo(eng::Vec2 from, eng::Vec2 to, int frames = 6) {
    Down(from);
    engine.Step();
    for (int i = 1; i <= frames; ++i) {
      Move(from + (to - from) * (static_cast<float>(i) / frames));
      engine.Step();
    }
  }
  double Now() { return engine->GetTime().time; }
  void RunFor(double seconds) { engine.RunFor(seconds); }
  // Runs frames until the game clock reaches T.
  void RunUntil(double t) {
    while (Now() < t - 1e-6) engine.Step();
  }

  testing_support::TestEngine engine{TRICKSTER_TEST_DATA_DIR "/levels"};
  RecordingSfx sfx;
  std::vector<eng::HapticEffect> haptics;
  eng::Camera* camera = nullptr;
  game::StageController* stage = nullptr;
  game::Sounds* sounds = nullptr;
  game::Hand* hand = nullptr;
  game::TargetController* targets = nullptr;
  eng::GameObject* level = nullptr;
};

}  // namespace level_test
