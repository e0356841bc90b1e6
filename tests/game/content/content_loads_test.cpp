// Every template and scene the game ships builds: no unknown component, field, sprite, sound or
// reference anywhere under content/.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"

namespace {

using Content = testing_support::GameTest;

TEST_F(Content, EveryTemplateInstantiates) {
  testing_support::TestEngine engine;
  engine->SetPrefs(eng::PrefStore::InMemory());
  const std::vector<std::string> paths = engine->GetTemplates().TemplatePaths();
  // Without this, an empty list would pass with nothing checked.
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    // Each template gets its own parent, so destroying the holder clears away what was built under
    // it before the next one.
    eng::GameObject* holder = engine->CreateObject("Holder");
    // An expectation, not an assertion: the loop goes on, and one run names every template that
    // throws.
    EXPECT_NO_THROW(engine->Instantiate(path, holder));
    engine->Destroy(holder);
  }
}

TEST_F(Content, EverySceneBuilds) {
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TRICKSTER_CONTENT_DIR) / "scenes")) {
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    // A new engine for each scene, so no objects remain from the one before.
    testing_support::TestEngine engine;
    engine->SetPrefs(eng::PrefStore::InMemory());
    EXPECT_NO_THROW(engine->GetTemplates().BuildScene(name));
  }
}

}  // namespace
