// The game's particle effects (content/Effects): each loads, plays on its own, behaves as its
// moment needs (a screen-wide shower for a win, a quick twinkle at a found object), cleans up
// after itself, and its pictures (content/assets/fx) draw.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite_manifest.h"
#include "tests/engine/render/offscreen_target.h"
#include "tests/engine/storage/temp_dir.h"
#include "tests/support/test_engine.h"

namespace fx_test {
namespace {

const std::filesystem::path kContent = TRICKSTER_CONTENT_DIR;

// Makes every picture of content/assets/fx a sprite "fx_<file name>" at the SVG's own size, as
// the game's sprite manifest names them.
void ProvideEffectSprites(eng::Engine& engine, const storage_test::TempDir& dir) {
  std::ostringstream manifest;
  manifest << "{";
  // Finds the first width directly followed by a height, both whole numbers; a picture with units,
  // or with the two the other way round, stops at the assert below.
  const std::regex size(R"re(width="(\d+)" height="(\d+)")re");
  bool first = true;
  for (const auto& entry : std::filesystem::directory_iterator(kContent / "assets" / "fx")) {
    std::ifstream in(entry.path());
    std::string svg{std::istreambuf_iterator<char>(in), {}};
    // The match points into svg, which therefore has to live until the sizes are written.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, size)) << entry.path() << " has no width and height";
    // For leaf.svg this writes "fx_leaf" with the file "assets/fx/leaf.svg", a path from the
    // content folder although the manifest itself lies in the temp folder. The comma goes before
    // each entry but the first, as JSON allows none at the end.
    manifest << (first ? "" : ",") << "\"fx_" << entry.path().stem().string() << "\": { \"file\": \"assets/fx/"
             << entry.path().filename().string() << "\", \"size\": [" << m[1] << ", " << m[2] << "] }";
    first = false;
  }
  manifest << "}";
  // The temporary stream closes here, so the manifest is complete when it is loaded.
  std::ofstream(dir / "fx_sprites.json") << manifest.str();
  eng::LoadSpriteManifest(engine, (dir / "fx_sprites.json").string());
}

// Members are destroyed in reverse order, so the reference goes before the engine and the engine
// before the temp folder.
class Effects : public ::testing::Test {
 protected:
  void SetUp() override { ProvideEffectSprites(*engine, dir); }

  eng::ParticleSystem* Instantiate(const char* path) {
    eng::GameObject* root = engine->Instantiate(path);
    // Kept so that a test can see the effect destroy itself: the reference turns false when the
    // object goes.
    object.Reset(root);
    return root->GetComponent<eng::ParticleSystem>();
  }

  storage_test::TempDir dir;
  testing_support::TestEngine engine;
  eng::Ref<eng::GameObject> object;
};

TEST_F(Effects, ConfettiShowersTheWholeWidthFallingAndTumbling) {
  eng::ParticleSystem* confetti = Instantiate("Effects/Confetti");
  ASSERT_NE(confetti, nullptr);
  EXPECT_EQ(confetti->sortingOrder, 60);  // the effects' order, above the scene
  engine.RunFor(1);
  ASSERT_GT(confetti->ParticleCount(), 100);
  // Starting from 0 means that a shower on one side only leaves the other bound at 0 and fails.
  float left = 0, right = 0, meanY = 0;
  std::set<int> sprites;
  for (const eng::Particle& p : confetti->Particles()) {
    left = std::min(left, p.position.x);
    right = std::max(right, p.position.x);
    meanY += p.position.y / static_cast<float>(confetti->ParticleCount());
    sprites.insert(p.sprite);
    EXPECT_NE(p.tumbleSpeed, 0);
    EXPECT_NE(p.spin, 0);
  }
  EXPECT_LT(left, -3.5f);
  EXPECT_GT(right, 3.5f);
  EXPECT_GE(sprites.size(), 8u);
  EXPECT_LT(meanY, 8);  // coming down into view from the top edge
  const float earlier = meanY;
  engine.RunFor(1);
  meanY = 0;
  for (const eng::Particle& p : confetti->Particles()) meanY += p.position.y / static_cast<float>(confetti->ParticleCount());
  EXPECT_LT(meanY, earlier - 2);
}

TEST_F(Effects, ConfettiIsGoneWithinTenSeconds) {
  Instantiate("Effects/Confetti");
  engine.RunFor(3);
  EXPECT_TRUE(object);
  engine.RunFor(7);
  EXPECT_FALSE(object);
}

TEST_F(Effects, SparkleTwinklesBrieflyAroundItsObject) {
  eng::ParticleSystem* sparkle = Instantiate("Effects/Sparkle");
  ASSERT_NE(sparkle, nullptr);
  sparkle->GetTransform().SetLocalPosition({2, -1, 0});
  engine.RunFor(0.25);
  EXPECT_GE(sparkle->ParticleCount(), 15);
  // Positions are relative to the object: its own place, (2, -1), is about 2.24 from the world's
  // origin, beyond the 1.5 allowed.
  for (const eng::Particle& p : sparkle->Particles()) EXPECT_LT(p.position.Length(), 1.5f);
  engine.RunFor(1);
  EXPECT_FALSE(object);
}

TEST(EffectPictures, EveryEffectDrawsItsPictures) {
  testing_support::RenderedEngine rendered(270, 480);
  if (!rendered.Target().Ok()) GTEST_SKIP() << "no offscreen renderer: " << SDL_GetError();
  storage_test::TempDir dir;
  ProvideEffectSprites(rendered.Engine(), dir);
  rendered.AddCamera();
  // Each count catches its effect in mid-play: 1 s for the confetti, about 0.13 s for the sparkle,
  // which is gone by 1.25 s.
  const std::pair<const char*, int> effects[] = {{"Effects/Confetti", 60}, {"Effects/Sparkle", 8}};  // frames in
  for (auto [path, frames] : effects) {
    eng::GameObject* effect = rendered.Engine().Instantiate(path);
    for (int i = 0; i < frames; ++i) rendered.Engine().Frame(1.0 / 60);
    rendered.Render();
    int lit = 0;
    // Every second pixel both ways makes 32400 samples. The threshold takes for granted a
    // background whose channels add up to 60 or less.
    for (int y = 0; y < 480; y += 2)
      for (int x = 0; x < 270; x += 2) {
        const testing_support::Rgba p = rendered.Pixel({static_cast<float>(x), static_cast<float>(y)});
        lit += p.r + p.g + p.b > 60;
      }
    EXPECT_GT(lit, 40) << path << " drew next to nothing";
    // The confetti would otherwise still be falling while the sparkle is measured, and could light
    // its pixels.
    rendered.Engine().Destroy(effect);
  }
}

}  // namespace
}  // namespace fx_test
