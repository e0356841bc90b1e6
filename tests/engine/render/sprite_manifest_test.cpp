/*
 * Writes small manifests and pictures into a temporary content folder, reads them with
 * SpriteManifest and checks the sprites, their shared picture sources and the logged messages.
 * Reading a manifest needs no renderer: an entry gets its region, pivot and density then, while
 * texels come later from Rasterise and textures from Get. A broken entry is logged and keeps its
 * name with a null source, whereas a manifest that cannot be parsed or read yields no names. The
 * last test runs the same path over the game's real content.
 */
#include "engine/render/sprite_manifest.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_sources.h"
#include "engine/render/texture.h"
#include "engine/scene/templates.h"
#include "tests/engine/render/offscreen_target.h"
#include "tests/engine/storage/temp_dir.h"
#include "tests/support/case_name.h"

namespace {

using namespace eng;
using testing_support::OffscreenTarget;
using testing_support::TestEngine;

// The rectangle covers the whole 10 × 10 picture, so a transparent texel in a raster of it can
// only come from the margin added to keep the aspect.
constexpr const char* kSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#f00"/></svg>)";
constexpr const char* kWideSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#0f0"/></svg>)";

// A content folder of its own for each test, with two SVGs and an 8 × 4 PNG. It lies inside the
// test's own folder (suite, test and process in its name), so that other builds running the same
// test at the same time never share it, and so does what a test writes just outside it.
class ManifestTest : public testing::Test {
 protected:
  // The folders are made first because an ofstream does not create missing directories, and a
  // failed write here would go unreported.
  void SetUp() override {
    std::filesystem::create_directories(dir / "assets/sprites");
    Write("assets/sprites/square.svg", kSquareSvg);
    Write("assets/sprites/wide.svg", kWideSvg);
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(png, nullptr, 0xff0000ffu);
    IMG_SavePNG(png, (dir / "assets/sprites/blue.png").string().c_str());
    SDL_FreeSurface(png);
  }

  void Write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }
  // Each call overwrites the manifest file, so a test may read several in turn; manifests already
  // returned are separate objects.
  std::shared_ptr<SpriteManifest> Read(const std::string& json) {
    Write("assets/sprites.json", json);
    return SpriteManifest::Read(dir, "assets/sprites.json");
  }

  // The order of these members matters: dir is built from root, so root must be declared before
  // it. The capture lasts for the whole test, so its lines add up over several reads.
  storage_test::TempDir root;
  const std::filesystem::path dir = root / "content";
  log::Capture log;
};

TEST_F(ManifestTest, SvgEntriesTakeTheirSizePivotAndDensity) {
  auto m = Read(R"({ "square": { "file": "assets/sprites/square.svg", "size": [64, 32], "pivot": [0.5, 0], "ppu": 32 } })");
  auto s = m->Find("square");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->name, "square");
  EXPECT_FLOAT_EQ(s->region.w, 64);
  EXPECT_FLOAT_EQ(s->region.h, 32);
  EXPECT_FLOAT_EQ(s->pivot.y, 0);
  // Size in units is texels divided by ppu: 64 / 32 = 2 wide and 32 / 32 = 1 high.
  EXPECT_FLOAT_EQ(s->SizeInUnits().x, 2);
  EXPECT_FLOAT_EQ(s->SizeInUnits().y, 1);
  EXPECT_TRUE(log.Lines().empty());

  // A square picture in a wide raster keeps its aspect, centred, and fills the whole region.
  auto* source = dynamic_cast<ImageFileSource*>(s->source.get());
  ASSERT_NE(source, nullptr);
  SurfacePtr texels = source->Rasterise();
  ASSERT_NE(texels, nullptr);
  EXPECT_EQ(texels->w, 64);
  EXPECT_EQ(texels->h, 32);
  auto alphaAt = [&](int x, int y) {
    return static_cast<const std::uint32_t*>(texels->pixels)[y * texels->pitch / 4 + x] >> 24;
  };
  // Fitting 10 × 10 into 64 × 32 scales by 3.2 to 32 × 32, which centred covers x from 16 to 48.
  // So x = 32 lies in the picture and x = 2 in the transparent margin.
  EXPECT_EQ(alphaAt(32, 16), 255u);
  EXPECT_EQ(alphaAt(2, 16), 0u);
}

TEST_F(ManifestTest, PngEntriesUseThePictureSizeOrACutRegion) {
  auto m = Read(R"({ "whole": { "file": "assets/sprites/blue.png" },
                     "part":  { "file": "assets/sprites/blue.png", "region": [4, 0, 4, 2] } })");
  EXPECT_FLOAT_EQ(m->Find("whole")->region.w, 8);
  EXPECT_FLOAT_EQ(m->Find("whole")->region.h, 4);
  const Rect part = m->Find("part")->region;
  EXPECT_FLOAT_EQ(part.x, 4);
  EXPECT_FLOAT_EQ(part.w, 4);
  EXPECT_FLOAT_EQ(part.h, 2);
  // With no "ppu" given, a picture file falls back to 120 texels per unit.
  EXPECT_FLOAT_EQ(m->Find("whole")->pixelsPerUnit, 120);
  // Both entries cut from the same PNG, so they share one source; a region belongs to the sprite,
  // not to the source.
  EXPECT_EQ(m->SourceCount(), 1u);
}

TEST_F(ManifestTest, EmojiEntriesComeFromTheEmojiFont) {
  auto m = Read(R"({ "cat": { "emoji": "🐱" } })");
  auto cat = m->Find("cat");
  ASSERT_NE(cat, nullptr);
  ASSERT_TRUE(log.Lines().empty()) << log.Lines().front();
  EXPECT_GT(cat->region.w, 100);  // the font's one strike, about 136 × 128
  EXPECT_GT(cat->region.h, 100);
  EXPECT_FLOAT_EQ(cat->pixelsPerUnit, 128);
  // Casting to a reference makes a source of another type throw, which fails the test without a
  // separate null check.
  SurfacePtr texels = dynamic_cast<EmojiSource&>(*cat->source).Rasterise();
  ASSERT_NE(texels, nullptr);
  EXPECT_EQ(texels->w, static_cast<int>(cat->region.w));
  // In colour: somewhere red and blue differ, unlike a monochrome fallback glyph.
  bool coloured = false;
  for (int i = 0; i < texels->w * texels->h && !coloured; ++i) {
    const std::uint32_t p = static_cast<const std::uint32_t*>(texels->pixels)[i];
    // Only nearly opaque texels count, since faint edge texels say little about colour. White or
    // grey gives a difference near 0, while a yellow such as red 255, blue 0 gives 255 and passes
    // the limit of 80.
    coloured = (p >> 24) > 200 && std::abs(static_cast<int>((p >> 16) & 0xff) - static_cast<int>(p & 0xff)) > 80;
  }
  EXPECT_TRUE(coloured);
}

TEST_F(ManifestTest, CommentsAreAllowed) {
  auto m = Read("// sprites\n{ /* one */ \"square\": { \"file\": \"assets/sprites/square.svg\", \"size\": [8, 8] } }");
  EXPECT_NE(m->Find("square"), nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ManifestTest, AMissingFileIsNamedAndItsSpriteDrawsNothing) {
  auto m = Read(R"({ "ghost": { "file": "assets/sprites/ghost.svg", "size": [8, 8] },
                     "square": { "file": "assets/sprites/square.svg", "size": [8, 8] } })");
  EXPECT_TRUE(log.Contains("assets/sprites.json: sprite \"ghost\": no file assets/sprites/ghost.svg"));
  auto ghost = m->Find("ghost");
  ASSERT_NE(ghost, nullptr);  // still there, so the templates naming it load
  EXPECT_EQ(ghost->source, nullptr);
  // One missing file must not cost the other entries their pictures.
  EXPECT_NE(m->Find("square")->source, nullptr);
}

struct BrokenCase {
  const char* entry;
  const char* message;
};
// GoogleTest finds this by argument-dependent lookup and prints the entry's JSON when a case
// fails, in place of the struct's raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.entry; }

class BrokenEntry : public ManifestTest, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenEntry, IsLoggedWithItsNameAndDrawsNothing) {
  auto m = Read(std::string(R"({ "bad": )") + GetParam().entry + " }");
  // This must be an ASSERT, since the next lines index the first log line. Exactly one line also
  // means that a single mistake is not reported twice.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("sprite \"bad\""), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find(GetParam().message), std::string::npos) << log.Lines()[0];
  auto bad = m->Find("bad");
  ASSERT_NE(bad, nullptr);
  EXPECT_EQ(bad->source, nullptr);
  EXPECT_FLOAT_EQ(bad->region.w, 0);
}

// Each message is matched as a substring, so a case may give just the telling part. The numbers
// sit just past a rule where they can: region [6, 0, 4, 4] ends at x = 6 + 4 = 10, outside a
// picture 8 wide. The misspelt "pviot" is deliberate, as an unknown key has to be reported and not
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenEntry,
    testing::Values(BrokenCase{R"("star.svg")", "expected an object"},
                    BrokenCase{R"({ "size": [8, 8] })", "needs either \"file\" or \"emoji\""},
                    BrokenCase{R"({ "file": "assets/sprites/square.svg", "emoji": "⭐", "size": [8, 8] })", "needs either"},
                    BrokenCase{R"({ "file": "assets/sprites/square.svg", "size": [8, 8], "pviot": [0, 0] })", "unknown key \"pviot\""},
                    BrokenCase{R"({ "file": "assets/sprites/square.svg" })", "an SVG needs \"size\""},
                    BrokenCase{R"({ "file": "assets/sprites/square.svg", "size": [8] })", "\"size\" must be a list of 2 numbers"},
                    // Past what an int holds, the region once came out negative.
                    BrokenCase{R"({ "file": "assets/sprites/square.svg", "size": [3e9, 8] })", "an SVG is at most 8192 texels a side"},
                    BrokenCase{R"({ "file": "assets/sprites/square.svg", "size": [8, 8], "ppu": 0 })", "\"ppu\" must be above 0"},
                    BrokenCase{R"({ "file": "assets/sprites/blue.png", "size": [8, 4] })", "\"size\" is for SVG files"},
                    BrokenCase{R"({ "file": "assets/sprites/blue.png", "region": [6, 0, 4, 4] })", "\"region\" must lie inside the 8 × 4 picture"},
                    BrokenCase{R"({ "file": "assets/sprites.json" })", "is not a readable PNG"},
                    BrokenCase{R"({ "file": 3 })", "\"file\" must be a path"},
                    BrokenCase{R"({ "emoji": "" })", "\"emoji\" must be the emoji itself"}),
                         testing_support::CaseName());

// Picture paths keep to the rule template paths keep: nothing outside content/ is ever opened.
TEST_F(ManifestTest, PathsLeavingTheContentFolderAreRefused) {
  // This lands in root, one level above dir, and really exists, so a refusal below cannot be
  // mistaken for a missing file.
  Write("../outside.svg", kSquareSvg);
  const std::string absolute = (dir / "assets/sprites/square.svg").string();
  struct Case { std::string file, message; };
  // The file text is pasted into JSON unescaped, so the backslashes are escaped twice: four in the
  // C++ source are two in the JSON and one in the path. The absolute, "./" and "//" forms would
  // reach a real file within content, yet they are refused by their spelling.
  const std::vector<Case> cases{
      {absolute, "must be relative to content/"},
      {"../outside.svg", "must stay inside content/"},
      {"assets/../../outside.svg", "must stay inside content/"},
      {"./assets/sprites/square.svg", "must stay inside content/"},
      {"assets//sprites/square.svg", "has an empty folder name"},
      {"assets\\\\sprites\\\\square.svg", "must separate folders with \"/\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // A fresh capture for each case keeps a message logged by an earlier one from satisfying this
    // check; three of the cases expect the same text.
    log::Capture lines;
    auto m = Read(R"({ "bad": { "file": ")" + c.file + R"(", "size": [8, 8] } })");
    ASSERT_NE(m->Find("bad"), nullptr);
    EXPECT_EQ(m->Find("bad")->source, nullptr);
    EXPECT_TRUE(lines.Contains(c.message));
  }
}

// The JSON reader's own errors (a number no double holds) are the manifest's errors, never the game's end.
TEST_F(ManifestTest, NumbersOutOfRangeAreLoggedNotThrown) {
  // 1e400 is beyond the largest double, about 1.8e308, so the parse itself fails and no entry
  // survives. Compare 1e300 below, which parses but exceeds the largest float, about 3.4e38, and
  // so breaks just its own entry.
  auto whole = Read(R"({ "square": { "file": "assets/sprites/square.svg", "size": [1e400, 8] } })");
  EXPECT_TRUE(log.Contains("assets/sprites.json: bad JSON"));
  EXPECT_TRUE(whole->Names().empty());
  // A double, but beyond any float: the entry is broken, the manifest still loads.
  auto entry = Read(R"({ "square": { "file": "assets/sprites/square.svg", "size": [8, 8], "ppu": 1e300 } })");
  ASSERT_NE(entry->Find("square"), nullptr);
  EXPECT_EQ(entry->Find("square")->source, nullptr);
  EXPECT_TRUE(log.Contains("sprite \"square\": \"ppu\" must be a number, found 1e+300"));
}

TEST_F(ManifestTest, AnUnreadableManifestIsLoggedAndEmpty) {
  auto bad = Read(R"({ "square": )");
  EXPECT_TRUE(log.Contains("assets/sprites.json: bad JSON"));
  EXPECT_TRUE(bad->Names().empty());
  // A missing file gets a message of its own, but like bad JSON it still returns a manifest that
  // can be asked for its names.
  auto missing = SpriteManifest::Read(dir, "assets/none.json");
  EXPECT_TRUE(log.Contains("assets/none.json: the sprite manifest cannot be read"));
  EXPECT_TRUE(missing->Names().empty());
}

TEST_F(ManifestTest, TemplatesBindSpritesByNameWithoutADisplay) {
  Write("assets/sprites.json", R"({ "square": { "file": "assets/sprites/square.svg", "size": [8, 8] } })");
  Write("Thing.json", R"({ "components": [ { "type": "SpriteRenderer", "sprite": "square", "sortingOrder": 3 } ] })");
  Write("Typo.json", R"({ "components": [ { "type": "SpriteRenderer", "sprite": "sqaure" } ] })");
  TestEngine engine(dir.string().c_str());
  // The manifest is loaded before any template is instantiated, because sprite names are looked up
  // during Instantiate and an unknown one throws there.
  LoadSpriteManifest(*engine);
  GameObject* thing = engine->Instantiate("Thing");
  auto* renderer = thing->GetComponent<SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_TRUE(renderer->sprite);
  EXPECT_EQ(renderer->sprite.name, "square");
  EXPECT_EQ(renderer->sortingOrder, 3);
  try {
    engine->Instantiate("Typo");
    // Reached only if Instantiate returns normally; without it the test would pass when nothing
    // was thrown.
    ADD_FAILURE() << "an unknown sprite must not bind";
  } catch (const TemplateError& e) {
    EXPECT_NE(std::string(e.what()).find("unknown sprite \"sqaure\""), std::string::npos) << e.what();
  }
}

TEST_F(ManifestTest, ThePictureOfAFileAtOneSizeIsOneTextureLoadedOnce) {
  auto m = Read(R"({ "a": { "file": "assets/sprites/square.svg", "size": [16, 16] },
                     "b": { "file": "assets/sprites/square.svg", "size": [16, 16], "pivot": [0, 0] },
                     "big": { "file": "assets/sprites/square.svg", "size": [32, 32] },
                     "star1": { "emoji": "⭐" }, "star2": { "emoji": "⭐", "ppu": 64 } })");
  // The three sources are the square at 16 × 16, the square at 32 × 32 and the star. Pivot and ppu
  // are kept per sprite, so differing in them does not split a source.
  EXPECT_EQ(m->SourceCount(), 3u);
  EXPECT_EQ(m->Find("a")->source, m->Find("b")->source);
  EXPECT_NE(m->Find("a")->source, m->Find("big")->source);
  EXPECT_EQ(m->Find("star1")->source, m->Find("star2")->source);

  // Textures need a renderer, so the sharing checks above come first and still run where no target
  // can be made.
  OffscreenTarget target(16, 16);
  if (!target.Ok()) GTEST_SKIP() << SDL_GetError();
  Texture* first = m->Find("a")->source->Get(target.Sdl());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(m->Find("b")->source->Get(target.Sdl()), first);
  EXPECT_EQ(first->Width(), 16);
}

TEST_F(ManifestTest, AFileThatCannotBeReadIsSaidOnceAndDrawsNothing) {
  static constexpr char kTruncated[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x08\0\0\0\x04 and then nothing";
  // The bytes contain zeros, so the length is passed explicitly; a string built from the pointer
  // alone would stop at the first zero. The minus 1 drops the literal's own terminator.
  Write("assets/sprites/broken.png", std::string(kTruncated, sizeof kTruncated - 1));
  auto m = Read(R"({ "broken": { "file": "assets/sprites/broken.png" } })");
  ASSERT_NE(m->Find("broken")->source, nullptr);  // the header was fine
  OffscreenTarget target(16, 16);
  if (!target.Ok()) GTEST_SKIP() << SDL_GetError();
  EXPECT_EQ(m->Find("broken")->source->Get(target.Sdl()), nullptr);
  // The second request must fail quietly as well: a sprite drawn in every frame would otherwise
  // repeat the message each time.
  EXPECT_EQ(m->Find("broken")->source->Get(target.Sdl()), nullptr);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("assets/sprites/broken.png could not be read"));
}

// The game's own manifest: every sprite it names loads and has something to show.
TEST(GameSprites, EveryEntryLoadsAndShowsTexels) {
  log::Capture log;
  auto m = SpriteManifest::Read(TRICKSTER_CONTENT_DIR, "assets/sprites.json");
  // GoogleTest evaluates the streamed message only on failure, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  ASSERT_FALSE(m->Names().empty());
  for (const std::string& name : m->Names()) {
    SCOPED_TRACE(name);
    auto sprite = m->Find(name);
    auto* source = dynamic_cast<RasterSource*>(sprite->source.get());
    ASSERT_NE(source, nullptr);
    SurfacePtr texels = source->Rasterise();
    ASSERT_NE(texels, nullptr);
    EXPECT_EQ(texels->w, static_cast<int>(sprite->region.w));
    int visible = 0;
    // Each comparison adds 0 or 1, counting the texels whose alpha is above 32 of 255.
    for (int i = 0; i < texels->w * texels->h; ++i) visible += (static_cast<const std::uint32_t*>(texels->pixels)[i] >> 24) > 32;
    // The limit is a tenth of the area in whole numbers: a 64 × 32 raster has 2048 texels, so at
    // least 205 must be visible.
    EXPECT_GT(visible, texels->w * texels->h / 10) << "mostly empty";
  }
}

}  // namespace
