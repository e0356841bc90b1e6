// Watching the content folder while the game runs: a template edited on disk during a headless
// run changes the stage of the very next frame; a sprite's picture changed is read again; files
// that are not content, and looks at an unchanged folder, change nothing.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/asset_library.h"
#include "engine/core/engine.h"
#include "engine/platform/content_watch.h"
#include "engine/platform/host.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_manifest.h"

namespace {

namespace fs = std::filesystem;

// A content folder of its own: a scene "Room" holding the template Things/Box, and one sprite.
class ContentWatchTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    root = fs::temp_directory_path() / fmt::format("content_watch_test-{}-{}", test->name(), getpid());
    fs::remove_all(root);
    Write("scenes/Room.json", R"({ "objects": [ { "template": "Things/Box" } ] })");
    Write("Things/Box.json", R"({ "name": "Box", "position": [1, 2, 0] })");
    Write("assets/sprites.json", R"({ "dot": { "file": "assets/dot.svg", "size": [4, 4] } })");
    Write("assets/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)");
  }
  void TearDown() override { fs::remove_all(root); }

  // Writes FILE and dates it a little later than anything before, however coarse the clock of the
  // file system is.
  void Write(const std::string& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file, std::ios::binary) << text;
    fs::last_write_time(root / file, fs::file_time_type::clock::now() + std::chrono::seconds(++edits_));
  }

  std::vector<std::string> Roots(eng::Engine& engine) {
    std::vector<std::string> names;
    for (eng::GameObject* o : engine.ActiveScene().Roots())
      names.push_back(fmt::format("{} at {},{}", o->Name(), o->GetTransform().Position().x, o->GetTransform().Position().y));
    return names;
  }

  fs::path root;

 private:
  int edits_ = 0;
};

TEST_F(ContentWatchTest, ATemplateEditedOnDiskDuringAHeadlessRunChangesTheNextFramesStage) {
  eng::HostOptions options;
  options.headless = true;
  options.audio = false;
  eng::Host host(options);
  ASSERT_TRUE(host.Open());
  eng::EngineConfig config;
  config.contentDir = root;
  eng::Engine engine(config);
  engine.LoadScene("Room");
  eng::ContentWatch watch(root, 0);  // a look before every frame
  host.WatchContent(&watch);

  std::map<int, std::vector<std::string>> stage;  // the stage each frame starts on
  int frame = 0;
  host.Run(engine, [&](eng::Engine& e) {
    ++frame;
    stage[frame] = Roots(e);
    if (frame == 5) Write("Things/Box.json", R"({ "name": "Crate", "position": [3, 4, 0] })");
    if (frame == 8) e.RequestQuit();
  });
  EXPECT_EQ(stage[2], std::vector<std::string>{"Box at 1,2"});
  EXPECT_EQ(stage[5], std::vector<std::string>{"Box at 1,2"}) << "before the edit";
  EXPECT_EQ(stage[6], std::vector<std::string>{"Crate at 3,4"}) << "the frame after the edit";
  EXPECT_EQ(stage[8], std::vector<std::string>{"Crate at 3,4"}) << "loaded once, and it stays";
}

TEST_F(ContentWatchTest, SaysWhatWasAddedChangedOrRemovedAndNothingElse) {
  eng::ContentWatch watch(root);
  EXPECT_EQ(watch.Look(), std::vector<std::string>{}) << "nothing changed since the first look";
  Write("Things/Box.json", R"({ "name": "Box", "position": [1, 2.5, 0] })");
  Write("Things/Ball.json", R"({ "name": "Ball" })");
  Write("Things/notes.txt", "not content");
  Write("StageLevel/Level_1.solution.jsonc", "{}");  // the bot's, not the stage's
  fs::remove(root / "assets/dot.svg");
  EXPECT_EQ(watch.Look(), (std::vector<std::string>{"Things/Ball.json", "Things/Box.json", "assets/dot.svg"}));
  EXPECT_EQ(watch.Look(), std::vector<std::string>{}) << "each change is told once";
  EXPECT_EQ(eng::ContentWatch(root / "nowhere").Look(), std::vector<std::string>{}) << "a missing folder has nothing";
}

TEST_F(ContentWatchTest, AChangedPictureIsReadAgainAndAChangedTemplateAloneKeepsTheSprites) {
  eng::EngineConfig config;
  config.contentDir = root;
  eng::Engine engine(config);
  eng::LoadSpriteManifest(engine);
  engine.LoadScene("Room");
  engine.Frame(1.0 / 60);
  const std::shared_ptr<eng::Sprite> before = engine.GetAssets().Get<eng::Sprite>("dot");
  ASSERT_TRUE(before);

  eng::ContentWatch watch(root);
  Write("Things/Box.json", R"({ "name": "Box", "position": [0, 0, 0] })");
  eng::ReloadChangedContent(engine, watch.Look());
  EXPECT_EQ(engine.GetAssets().Get<eng::Sprite>("dot"), before) << "no picture changed";

  Write("assets/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><circle r="2" cx="2" cy="2"/></svg>)");
  eng::ReloadChangedContent(engine, watch.Look());
  const std::shared_ptr<eng::Sprite> after = engine.GetAssets().Get<eng::Sprite>("dot");
  ASSERT_TRUE(after);
  EXPECT_NE(after->source, before->source) << "the picture is made again from the file";
  engine.Frame(1.0 / 60);
  EXPECT_EQ(Roots(engine), std::vector<std::string>{"Box at 0,0"});
}

}  // namespace
