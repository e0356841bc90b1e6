// The small scene components, built from templates as scenes use them: colour themes, template
// pools, self-removing effects, the one-shot animator start, pointer following and facing the
// camera.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "engine/anim/animation_assets.h"
#include "engine/anim/animator.h"
#include "engine/core/camera.h"
#include "engine/fx/particle_system.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "game/presentation/camera_controller.h"
#include "game/presentation/facing_camera.h"
#include "game/presentation/gradient_background.h"
#include "game/presentation/move_on_mouse.h"
#include "game/presentation/object_pool_manager.h"
#include "game/presentation/particle_recycler.h"
#include "game/presentation/plane_background.h"
#include "game/presentation/plane_mesh.h"
#include "game/presentation/quick_anim_player.h"
#include "tests/engine/storage/temp_dir.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"

namespace {

// A content folder of its own, with two stand-in sprites.
class SceneComponentsTest : public testing_support::GameTest {
 protected:
  // The engine reads its content from the temporary folder, so dir has to be declared before
  // engine: members are built in that order and destroyed in reverse. The provider knows "sea" and
  // "sand" and returns null for other names, which spares the tests real image files.
  SceneComponentsTest() : engine(dir.Path().c_str()) {
    engine->GetAssets().SetProvider<eng::Sprite>([](std::string_view name) -> std::shared_ptr<eng::Sprite> {
      if (name != "sea" && name != "sand") return nullptr;
      auto sprite = std::make_shared<eng::Sprite>();
      sprite->name = std::string(name);
      return sprite;
    });
    eng::InstallAnimationAssets(*engine);
  }
  // Creates the folders on the way first, so a name with a path such as "Pool/Coin.json" works;
  // opening the stream would not create them.
  void Write(const std::string& file, const std::string& text) {
    std::filesystem::create_directories((dir / file).parent_path());
    std::ofstream(dir / file) << text;
  }
  // The file gets the .json ending but is instantiated without it. The one step afterwards lets
  // the components start, so tests look at a scene that is already running.
  eng::GameObject* Build(const std::string& name, const std::string& json) {
    Write(name + ".json", json);
    eng::GameObject* root = engine->Instantiate(name);
    engine.Step();
    return root;
  }

  storage_test::TempDir dir;
  testing_support::TestEngine engine;
};

// A "." refers to the object itself, so camera, skyline and theme sit on one object. The four
// colours all differ, which makes a mix of two pairs visible.
constexpr const char* kSky = R"({
  "components": [
    {"type": "Camera"},
    {"type": "SpriteRenderer"},
    {"type": "GradientBackground", "bgCamera": ".", "skyline": ".", "colorPairs": [
      {"CameraColor": "#FF0000", "SkylineColor": "#00FF00"},
      {"CameraColor": "#0000FF", "SkylineColor": "#FFFF00"}]}]
})";

TEST_F(SceneComponentsTest, AColourThemeTakesBothColoursFromOnePair) {
  eng::GameObject* sky = Build("Sky", kSky);
  auto* theme = sky->GetComponent<game::GradientBackground>();
  EXPECT_EQ(game::GradientBackground::Instance(), theme);
  const auto* camera = sky->GetComponent<eng::Camera>();
  const auto* skyline = sky->GetComponent<eng::SpriteRenderer>();
  std::set<int> seen;
  // The pair is drawn at random, so each round identifies it by the camera colour and then demands
  // the matching skyline colour. With an even draw, seeing a single pair in all 40 rounds has a
  // chance of 2 in 2^40.
  for (int i = 0; i < 40; ++i) {
    const bool first = camera->background == eng::Color(1, 0, 0);
    EXPECT_TRUE(first || camera->background == eng::Color(0, 0, 1));
    EXPECT_EQ(skyline->color, first ? eng::Color(0, 1, 0) : eng::Color(1, 1, 0));
    seen.insert(first ? 0 : 1);
    theme->ChangeColor();
  }
  EXPECT_EQ(seen.size(), 2u);  // both pairs come up

  // The shared instance must be cleared when its object goes, or later scenes would reach a
  // destroyed theme.
  engine->Destroy(sky);
  engine.Step();
  EXPECT_EQ(game::GradientBackground::Instance(), nullptr);
}

TEST_F(SceneComponentsTest, AnEmptyThemeListChangesNothing) {
  eng::GameObject* sky = Build("Plain", R"({"components": [{"type": "Camera", "background": "#336699"},
    {"type": "GradientBackground", "bgCamera": "."}]})");
  // The camera keeps its template colour: #336699 is 51, 102 and 153 out of 255, or 0.2, 0.4 and
  // 0.6.
  EXPECT_EQ(sky->GetComponent<eng::Camera>()->background, eng::Color(0.2f, 0.4f, 0.6f));
}

TEST_F(SceneComponentsTest, AnUnknownKeyInAPairIsALoadErrorNamingIt) {
  Write("Typo.json", R"({"components": [{"type": "GradientBackground",
    "colorPairs": [{"CameraColor": "#FF0000", "SkyColor": "#00FF00"}]}]})");
  try {
    engine->Instantiate("Typo");
    FAIL() << "no error";
  } catch (const eng::TemplateError& error) {
    // The message has to lead to the mistake: the field holding the list, the item's index counted
    // from 0, and the unknown key.
    EXPECT_NE(std::string(error.what()).find("field \"colorPairs\": item 0: field \"SkyColor\" is unknown"),
              std::string::npos)
        << error.what();
  }
}

// The list has a single pair, so the draw has one possible result. Without autoStart the plane
// stays white and the background stays without a sprite.
TEST_F(SceneComponentsTest, APlaneThemeTintsThePlaneAndShowsThePairsSprite) {
  const char* plane = R"({"children": [
    {"name": "Plane", "components": [{"type": "PlaneMesh"}]},
    {"name": "Back", "components": [{"type": "SpriteRenderer"}]},
    {"name": "Theme", "components": [{"type": "PlaneBackground", "autoStart": %s, "planeMesh": "Plane",
      "background": "Back", "colorSpritePairs": [{"Sprite": "sea", "PlaneColor": "#0000FF"}]}]}]})";
  for (const char* autoStart : {"true", "false"}) {
    char json[512];
    // Puts true or false in place of the %s. Output is cut at 511 characters, so a longer template
    // needs a larger buffer.
    std::snprintf(json, sizeof json, plane, autoStart);
    const std::string name = std::string("Plane_") + autoStart;
    eng::GameObject* root = Build(name, json);
    const auto* mesh = root->Find("Plane")->GetComponent<game::PlaneMesh>();
    const auto* back = root->Find("Back")->GetComponent<eng::SpriteRenderer>();
    if (std::string(autoStart) == "true") {
      EXPECT_EQ(mesh->color, eng::Color(0, 0, 1));
      ASSERT_TRUE(back->sprite);
      EXPECT_EQ(back->sprite->name, "sea");
    } else {
      EXPECT_EQ(mesh->color, eng::Color::White());
      EXPECT_FALSE(back->sprite);
    }
    engine->Destroy(root);
    engine.Step();
  }
}

TEST_F(SceneComponentsTest, PoolsPlaceTheirCopiesAndTakeBackReturnedOnes) {
  Write("Pool/Coin.json", R"({"position": [0, 1], "components": [{"type": "SpriteRenderer", "sprite": "sand"}]})");
  eng::GameObject* root = Build("Pools", R"({
    "components": [{"type": "ObjectPoolManager", "lstPool": [{"Size": 3, "Prefab": "Pool/Coin", "Parent": "Coins"}]}],
    "children": [{"name": "Coins", "position": [5, 0]}]})");
  eng::GameObject* coins = root->Find("Coins");
  // Size is the number of copies made at the start. They are placed in the scene straight away and
  // are not held back, which is why IdleCount is 0 below.
  ASSERT_EQ(coins->Children().size(), 3u);
  for (eng::GameObject* coin : coins->Children()) {
    EXPECT_TRUE(coin->ActiveInHierarchy());
    // The parent stands at (5, 0) and the template at (0, 1) within it, which gives (5, 1) in the
    // world.
    EXPECT_EQ(coin->GetTransform().Position(), eng::Vec3(5, 1, 0));  // its template's place under the parent
  }

  game::PrefabPool* pool = game::ObjectPoolManager::Instance()->Pool("Pool/Coin");
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->IdleCount(), 0);
  eng::GameObject* returned = coins->Children().front();
  // Returning a copy switches it off and also takes it out from under its parent, so the parent is
  // left with two children.
  pool->Return(returned);
  EXPECT_FALSE(returned->ActiveInHierarchy());
  EXPECT_EQ(coins->Children().size(), 2u);
  EXPECT_EQ(pool->IdleCount(), 1);
  EXPECT_EQ(pool->Take(coins), returned);
  EXPECT_TRUE(returned->ActiveInHierarchy());
  EXPECT_NE(pool->Take(coins), nullptr);  // an empty pool makes a new copy
  // Two copies that never left, the returned one taken again, and the new one made when the pool
  // had run out.
  EXPECT_EQ(coins->Children().size(), 4u);
}

TEST_F(SceneComponentsTest, AParticleEffectRemovesItselfAfterItsDuration) {
  struct Case {
    float duration;
    double gone;
  };
  // A recycler duration of 0 falls back on the effect's own 1.5 s; any other, here 0.5 s, wins
  // over it.
  for (const Case& c : {Case{0, 1.5}, Case{0.5f, 0.5}}) {
    eng::GameObject* object = engine->CreateObject("Sparks");
    auto* effect = object->AddComponent<eng::ParticleSystem>();
    effect->duration = 1.5f;
    auto* recycler = object->AddComponent<game::ParticleRecycler>();
    recycler->e = effect;
    recycler->duration = c.duration;
    eng::Ref<eng::GameObject> ref = object;
    // Looks 0.1 s before the end and then 0.05 s after it, for example at 1.4 s and 1.55 s.
    engine.RunFor(c.gone - 0.1);
    EXPECT_TRUE(ref) << c.duration;
    engine.RunFor(0.15);
    EXPECT_FALSE(ref) << c.duration;
  }
}

TEST_F(SceneComponentsTest, AQuickPlayerPlaysItsStateAndSetsItsTrigger) {
  eng::GameObject* dancer = Build("Dancer", R"({"components": [
    {"type": "Animator", "controller": {"entry": "Idle", "states": {
      "Idle": {"loop": true},
      "Wave": {"loop": true, "transitions": [{"to": "Jump", "trigger": "go"}]},
      "Jump": {"loop": true}}}},
    {"type": "QuickAnimPlayer", "animName": "Wave", "triggerName": "go"}]})");
  engine.Step();
  // Idle, the entry state, has no way out, and Wave leaves for Jump on the trigger alone. Being in
  // Jump therefore proves both that Wave was played and that the trigger was set.
  EXPECT_TRUE(dancer->GetComponent<eng::Animator>()->IsInState("Jump"));
}

TEST_F(SceneComponentsTest, FollowingThePointerMovesByItsMovementEased) {
  engine->CreateObject("Main Camera")->AddComponent<eng::Camera>()->isMain = true;  // 120 px a unit
  struct Case {
    float ease;
    eng::Vec3 afterFirst, afterMove;
  };
  // The first step moves from the object's place towards the pointer, later ones by the pointer's
  // own movement, each times the ease. With 0.5: (1, 1) + 0.5 × (-1, -1) = (0.5, 0.5), then + 0.5
  // × (1, -1) = (1, 0). An ease of 3 acts like 1, and z stays at 2.
  for (const Case& c : {Case{1, {0, 0, 2}, {1, -1, 2}}, Case{0.5f, {0.5f, 0.5f, 2}, {1, 0, 2}}, Case{3, {0, 0, 2}, {1, -1, 2}}}) {
    eng::GameObject* object = engine->CreateObject("Cursor");
    object->GetTransform().SetPosition({1, 1, 2});
    auto* follow = object->AddComponent<game::MoveOnMouse>();
    follow->moveEase = c.ease;
    engine->GetInput().InjectPointerMove(0, {540, 960});  // the world's origin
    engine.Step();
    EXPECT_EQ(object->GetTransform().Position(), c.afterFirst) << c.ease;
    // 120 pixels further on both axes is one unit each; y on the screen counts downwards, so the
    // world y falls.
    engine->GetInput().InjectPointerMove(0, {660, 1080});  // one unit right, one down
    engine.Step();
    EXPECT_EQ(object->GetTransform().Position(), c.afterMove) << c.ease;

    // With IsAuto off the pointer goes back to the origin and the object must stay where it was.
    follow->IsAuto = false;
    engine->GetInput().InjectPointerMove(0, {540, 960});
    engine.Step();
    EXPECT_EQ(object->GetTransform().Position(), c.afterMove) << c.ease;
    engine->Destroy(object);
  }
}

TEST_F(SceneComponentsTest, AFacingObjectTurnsWithTheCameraRig) {
  eng::GameObject* rig = engine->CreateObject("Rig");
  rig->AddComponent<game::CameraController>();
  rig->GetTransform().SetRotation(30);
  eng::GameObject* parent = engine->CreateObject("Shelf");
  // The parent is turned the other way, so the sign needs a local turn of 80 to face 30 in the
  // world; copying the rig's angle as a local one would give -20.
  parent->GetTransform().SetRotation(-50);
  eng::GameObject* sign = engine->CreateObject("Sign", parent);
  sign->AddComponent<game::FacingCamera>();
  engine.Step();
  EXPECT_FLOAT_EQ(sign->GetTransform().Rotation(), 30);
}

}  // namespace
