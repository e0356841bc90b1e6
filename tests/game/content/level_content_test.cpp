// Every level the game ships, found as the bot finds them (each StageLevel/Level_N template and
// every entry of the stage's special-level catalogue), so a new level is checked without being
// listed here: its touch targets are at least a unit across and on the stage, and it has a
// solution for the bot. Every picture of every sprite manifest draws something.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_manifest.h"
#include "engine/render/sprite_sources.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "game/autoplay/every_level.h"
#include "game/autoplay/solution.h"
#include "game/core/level_controller.h"
#include "game/levels/main/level_43.h"
#include "game/levels/special/special_03.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"

namespace {

using game::autoplay::LevelId;

class EveryLevelContent : public testing_support::GameTest {
 protected:
  EveryLevelContent() {
    engine->SetPrefs(eng::PrefStore::InMemory());
    // The stage template carries the level catalogue, as the stage scene has it.
    catalogue = engine->Instantiate("Stage/Stage")->GetComponent<game::LevelController>();
  }
  // Every level with its template, each checked by CHECK under its own name.
  template <class Check>
  void ForEveryLevel(Check check) {
    ASSERT_NE(catalogue, nullptr);
    const std::vector<LevelId> levels = game::autoplay::EveryLevel(engine->GetTemplates(), *catalogue);
    ASSERT_FALSE(levels.empty());
    for (const LevelId& level : levels) {
      SCOPED_TRACE(game::autoplay::Describe(level));
      const std::string path = game::autoplay::TemplateOf(level, *catalogue);
      ASSERT_FALSE(path.empty());
      check(path);
    }
  }

  testing_support::TestEngine engine;
  game::LevelController* catalogue = nullptr;
};

TEST_F(EveryLevelContent, TouchTargetsAreAtLeastAUnitAcrossAndOnTheStage) {
  ForEveryLevel([&](const std::string& path) {
    eng::GameObject* holder = engine->CreateObject("Holder");
    eng::GameObject* level = engine->Instantiate(path, holder);
    engine.Step();
    // The wedding's garden is two screens wide and pans by one screen width (9 units) to the right.
    const float rightmost = level->GetComponentsInChildren<game::GameController_LevelSpecial3>(true).empty() ? 4.2f : 4.2f + 9;
    // The street of level 43 pans one design screen (9 units) to the left of the start view.
    const float left = level->GetComponentInChildren<game::GameController_Lv43>(true) ? -4.2f - 9 : -4.2f;
    for (eng::Collider* c : level->GetComponentsInChildren<eng::Collider>(true)) {
      if (c->isTrigger) continue;  // feels other colliders; fingers go to the object it belongs to
      SCOPED_TRACE(c->Object().Path());
      const eng::Rect box = c->Bounds();
      EXPECT_GE(box.w, 1);
      EXPECT_GE(box.h, 1);
      const eng::Vec2 centre{box.x + box.w / 2, box.y + box.h / 2};
      EXPECT_GE(centre.x, left);
      EXPECT_LE(centre.x, rightmost);
      EXPECT_GE(centre.y, -6.5f);
      EXPECT_LE(centre.y, 5.5f);
    }
    engine->Destroy(holder);
    engine.Step();
  });
}

TEST_F(EveryLevelContent, HasASolutionForTheBot) {
  ForEveryLevel([](const std::string& path) {
    std::string error;
    const auto solution = game::autoplay::ReadSolution(
        std::filesystem::path(TRICKSTER_CONTENT_DIR) / game::autoplay::SolutionPathFor(path), error);
    ASSERT_TRUE(solution.has_value()) << error;
    EXPECT_FALSE(solution->steps.empty());
  });
}

bool HasVisibleTexels(SDL_Surface& s) {
  SDL_LockSurface(&s);
  bool visible = false;
  for (int y = 0; y < s.h && !visible; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w && !visible; ++x) visible = (row[x] >> 24) > 0;
  }
  SDL_UnlockSurface(&s);
  return visible;
}

using ContentPictures = testing_support::GameTest;

TEST_F(ContentPictures, EveryPictureOfEveryManifestRasterisesToSomething) {
  std::vector<std::string> manifests;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TRICKSTER_CONTENT_DIR) / "assets/sprites.d"))
    if (entry.path().extension() == ".json") manifests.push_back("assets/sprites.d/" + entry.path().filename().string());
  ASSERT_FALSE(manifests.empty());
  const auto manifest = eng::SpriteManifest::Read(TRICKSTER_CONTENT_DIR, manifests);
  int pictures = 0;
  for (const std::string& name : manifest->Names()) {
    auto* file = dynamic_cast<eng::ImageFileSource*>(manifest->Find(name)->source.get());
    if (!file) continue;  // an emoji
    SCOPED_TRACE(name);
    eng::SurfacePtr texels = eng::ToArgb(file->Rasterise());
    ASSERT_NE(texels, nullptr);
    EXPECT_TRUE(HasVisibleTexels(*texels));
    ++pictures;
  }
  EXPECT_GT(pictures, 0);
}

}  // namespace
