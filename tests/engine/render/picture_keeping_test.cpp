// The sprite manifest keeps the textures of pictures in use and frees the rest at each scene load:
// the interface's (held by the scene and by persistent objects) stay, a level left behind goes,
// the next level's prepared ahead is kept through the load, and a freed picture is made again
// when it is drawn again. Preparing ahead works on worker threads that only make texels; a
// preparation dropped before it ends (the player leaves) is let go without waiting. A skeleton's
// parts are prepared with the level naming it and go with the last scene showing it.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/assets/asset_library.h"
#include "engine/assets/load_counts.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_manifest.h"
#include "engine/render/sprite_sources.h"
#include "tests/engine/render/offscreen_target.h"
#include "tests/engine/storage/temp_dir.h"

namespace {

using namespace eng;
using testing_support::RenderedEngine;

constexpr const char* kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#3a7"/></svg>)";

std::string Object(const std::string& name, const std::string& sprite) {
  return R"({ "name": ")" + name + R"(", "components": [ { "type": "SpriteRenderer", "sprite": ")" + sprite + R"(" } ] })";
}

class PictureKeeping : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir / "assets/sprites");
    std::filesystem::create_directories(dir / "scenes");
    std::string manifest = "{";
    for (const char* name : {"ui", "keep", "lvA", "lvB", "lvC", "part", "spare"}) {
      Write(std::string("assets/sprites/") + name + ".svg", kSvg);
      manifest += std::string(manifest.size() > 1 ? "," : "") + "\"" + name + R"(": { "file": "assets/sprites/)" + name +
                  R"(.svg", "size": [16, 16] })";
    }
    Write("assets/sprites.json", manifest + R"(, "glyph": { "emoji": "😀" } })");
    // A skeleton wearing "part" (and "spare" in another skin).
    std::filesystem::create_directories(dir / "assets/skeletons");
    Write("assets/skeletons/dancer.json", R"({ "bones": [ { "name": "root" } ],
      "slots": [ { "name": "s", "bone": "root", "attachment": "a" } ],
      "skins": { "default": { "s": { "a": "part" } }, "other": { "s": { "a": "spare" } } } })");
    Write("scenes/Dance.json", R"({ "objects": [ )" + Object("Ui", "ui") +
                                   R"(, { "name": "Dancer", "components": [ { "type": "SkeletonRenderer", "skeleton": "dancer" } ] } ] })");
    Write("Keeper.json", Object("Keeper", "keep"));
    Write("Level_B.json", R"({ "name": "Level_B", "children": [ { "template": "Parts/B" } ] })");
    std::filesystem::create_directories(dir / "Parts");
    Write("Parts/B.json", Object("B", "lvB"));
    Write("scenes/One.json", R"({ "objects": [ )" + Object("Ui", "ui") + ", " + Object("Level", "lvA") + " ] }");
    Write("scenes/Two.json", R"({ "objects": [ )" + Object("Ui", "ui") + ", " + Object("Level", "lvC") + " ] }");
  }

  void Write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }

  bool Resident(Engine& engine, const char* sprite) { return engine.Sprites()->Find(sprite)->source->Resident(); }

  // Loads SCENE and draws its first frame.
  void Visit(RenderedEngine& rendered, const char* scene) {
    rendered.Engine().LoadScene(scene);
    rendered.Engine().Frame(1.0 / 60);
    rendered.Render();
    ASSERT_EQ(rendered.Engine().ActiveScene().Name(), scene);
  }

  storage_test::TempDir root;
  const std::filesystem::path dir = root / "content";
};

TEST_F(PictureKeeping, ALoadFreesThePicturesLeftBehindAndKeepsTheInterfaceAndTheNextLevel) {
  RenderedEngine rendered(64, 64, dir.c_str());
  if (!rendered.Target().Ok()) GTEST_SKIP() << SDL_GetError();
  Engine& engine = rendered.Engine();
  ASSERT_NE(engine.Sprites(), nullptr);
  engine.DontDestroyOnLoad(&rendered.AddCamera()->Object());
  engine.DontDestroyOnLoad(engine.Instantiate("Keeper"));

  Visit(rendered, "One");
  for (const char* shown : {"ui", "keep", "lvA"}) EXPECT_TRUE(Resident(engine, shown)) << shown;
  EXPECT_FALSE(Resident(engine, "lvB"));

  // The level after this one is known: its pictures (in the templates it names too) are made on
  // workers and uploaded by the frames that follow, before anything draws them.
  const int texturesBefore = Loads().textures;
  EXPECT_EQ(PreparePicturesOf(engine, "Level_B"), 1);
  EXPECT_EQ(Loads().textures, texturesBefore);  // no texture is made off the main thread
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!Resident(engine, "lvB") && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    rendered.Render();
  }
  EXPECT_TRUE(Resident(engine, "lvB"));

  // Whatever the player chose, the next load keeps the interface and the level prepared for.
  Visit(rendered, "Two");
  for (const char* kept : {"ui", "keep", "lvB", "lvC"}) EXPECT_TRUE(Resident(engine, kept)) << kept;
  EXPECT_FALSE(Resident(engine, "lvA"));
  EXPECT_EQ(engine.Sprites()->ResidentCount(), 4);

  // Back to the first scene: its level's picture is made again, and the one prepared ahead,
  // never used, goes with the level left behind.
  const int rasterised = Loads().pictures;
  Visit(rendered, "One");
  EXPECT_TRUE(Resident(engine, "lvA"));
  EXPECT_EQ(Loads().pictures, rasterised + 1);
  for (const char* gone : {"lvB", "lvC"}) EXPECT_FALSE(Resident(engine, gone)) << gone;
  for (const char* kept : {"ui", "keep"}) EXPECT_TRUE(Resident(engine, kept)) << kept;
}

TEST_F(PictureKeeping, NothingIsPreparedWithoutADisplayOrWhileDrawingIsSuspended) {
  {
    testing_support::TestEngine undrawn(dir.c_str());
    EXPECT_EQ(PreparePicturesOf(*undrawn, "Level_B"), 0);
  }
  RenderedEngine rendered(16, 16, dir.c_str());
  if (!rendered.Target().Ok()) GTEST_SKIP() << SDL_GetError();
  rendered.Engine().SuspendDrawing(true);
  EXPECT_EQ(PreparePicturesOf(rendered.Engine(), "Level_B"), 0);
  rendered.Engine().SuspendDrawing(false);
  EXPECT_EQ(PreparePicturesOf(rendered.Engine(), "NoSuchTemplate"), 0);
}

// Renders until SPRITE has a texture, for at most a while; false when it never does.
bool RenderUntilResident(RenderedEngine& rendered, const char* sprite) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  const std::shared_ptr<Sprite> wanted = rendered.Engine().Sprites()->Find(sprite);
  while (!wanted->source->Resident() && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    rendered.Render();
  }
  return wanted->source->Resident();
}

TEST_F(PictureKeeping, TheNextLevelsSkeletonPartsAndEmojiAreMadeBeforeAnythingDrawsThem) {
  Write("Parts/Dancer.json", R"({ "name": "Dancer", "components": [ { "type": "SkeletonRenderer", "skeleton": "dancer" } ] })");
  Write("Level_E.json", R"({ "name": "Level_E", "children": [ { "template": "Parts/Dancer" } ],
    "components": [ { "type": "SpriteRenderer", "sprite": "glyph" } ] })");
  RenderedEngine rendered(64, 64, dir.c_str());
  if (!rendered.Target().Ok()) GTEST_SKIP() << SDL_GetError();
  Engine& engine = rendered.Engine();
  Visit(rendered, "Two");
  for (const char* later : {"part", "spare", "glyph"}) ASSERT_FALSE(Resident(engine, later)) << later;

  // The level names the skeleton; its parts, in every skin, are named inside the skeleton's file.
  EXPECT_EQ(PreparePicturesOf(engine, "Level_E"), 3);
  EXPECT_TRUE(RenderUntilResident(rendered, "part"));
  EXPECT_TRUE(RenderUntilResident(rendered, "spare"));
  // An emoji glyph is made on the main thread, between frames, like an upload.
  EXPECT_TRUE(RenderUntilResident(rendered, "glyph"));
}

TEST_F(PictureKeeping, ASkeletonNoSceneShowsAnyMoreLetsGoOfItsParts) {
  RenderedEngine rendered(64, 64, dir.c_str());
  if (!rendered.Target().Ok()) GTEST_SKIP() << SDL_GetError();
  Engine& engine = rendered.Engine();
  engine.DontDestroyOnLoad(&rendered.AddCamera()->Object());
  Visit(rendered, "Dance");
  EXPECT_TRUE(RenderUntilResident(rendered, "part"));

  // The skeleton's data was loaded once and is shared; once no scene shows it, nothing keeps it.
  Visit(rendered, "Two");
  EXPECT_FALSE(Resident(engine, "part"));
  EXPECT_TRUE(Resident(engine, "ui"));

  // Coming back reads the skeleton again and makes its part again.
  Visit(rendered, "Dance");
  EXPECT_TRUE(RenderUntilResident(rendered, "part"));
}

TEST_F(PictureKeeping, OnlyAPictureAFieldNamesOnItsOwnStartsAtBinding) {
  // A particle system's pictures are a list, like a gallery's or a shop's: a list's items start
  // nothing when bound, so a gallery of fifty pictures costs nothing until shown.
  Write("Mixed.json", R"({ "name": "Mixed", "components": [ { "type": "SpriteRenderer", "sprite": "lvA" },
    { "type": "ParticleSystem", "playOnAwake": false, "sprites": [ "lvB", "lvC" ] } ] })");
  RenderedEngine rendered(64, 64, dir.c_str());
  if (!rendered.Target().Ok()) GTEST_SKIP() << SDL_GetError();
  Engine& engine = rendered.Engine();
  ASSERT_NE(engine.Instantiate("Mixed"), nullptr);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  const std::shared_ptr<Sprite> alone = engine.Sprites()->Find("lvA");
  while (!alone->source->PreparedAndWaiting() && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(alone->source->PreparedAndWaiting());
  for (const char* listed : {"lvB", "lvC"}) EXPECT_FALSE(engine.Sprites()->Find(listed)->source->PreparedAndWaiting()) << listed;

  // Code that shows one of them (a selector its entry's avatar) says so, and it starts then.
  const std::shared_ptr<Sprite> picked = engine.Sprites()->Find("lvB");
  engine.GetAssets().AboutToShow(*picked);
  while (!picked->source->PreparedAndWaiting() && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(picked->source->PreparedAndWaiting());
  EXPECT_FALSE(engine.Sprites()->Find("lvC")->source->PreparedAndWaiting());
}

// Large pictures, so that their workers are still busy when they are dropped; under the address
// sanitizer a worker touching its source, or a source waiting on its worker, would show.
TEST_F(PictureKeeping, APreparationDroppedBeforeItEndsIsLetGo) {
  const std::filesystem::path file = dir / "assets/sprites/ui.svg";
  for (int round = 0; round < 3; ++round) {
    std::vector<std::shared_ptr<ImageFileSource>> sources;
    for (int i = 0; i < 4; ++i) {
      sources.push_back(std::make_shared<ImageFileSource>(file, "ui", 2048, 2048 - i));
      sources.back()->Prepare();
    }
    sources[0]->Release();           // the player left before the next level
    EXPECT_FALSE(sources[0]->PreparedAndWaiting());
    sources[1]->Release();
    sources[1]->Prepare();           // and came back: it starts again
    sources.clear();                 // the manifest goes with the engine while workers run
  }
  // A whole engine with preparations running, torn down at once.
  RenderedEngine rendered(16, 16, dir.c_str());
  if (!rendered.Target().Ok()) GTEST_SKIP() << SDL_GetError();
  EXPECT_EQ(PreparePicturesOf(rendered.Engine(), "Level_B"), 1);
}

}  // namespace
